#pragma once

/// The five codes that name a standard button, in the order that callers give them: width, content, colour,
/// place across and height. Their numbers are shared by every screen, so a code keeps its value.
namespace zuv::BUTTONS {

/// How wide a button is; with `Across` it also says where it sits across its parent.
enum class Width {
    half = 1,          ///< left or right half, stretching with the parent
    square = 2,        ///< 76 x 76 in the middle
    wide = 3,          ///< 440 in the middle
    edge_square = 4,   ///< a square at the left or right edge, or 150 wide at the right (`Across::slot_4`)
    half_label = 5,    ///< as `half`; 160 wide in the middle
    edge_square_2 = 6, ///< as `edge_square`, without the wide one
    corner_square = 7, ///< a square nearer the edge
    long_400 = 8,
    long_300 = 9,
    short_180 = 10,
    grid = 11,      ///< nine places in the middle, `Across::slot_1` to `slot_9`
    fixed_250 = 12, ///< 250 wide where the template stands
    pair_180 = 13,  ///< 180 wide left and right of the middle, or 250 in it
    pair_140 = 14,  ///< 140 wide left and right of the middle, or 320 in it
};

/// The place across the parent. What 4 to 9 mean depends on the width.
enum class Across {
    left = 1,
    right = 2,
    centre = 3,
    slot_4 = 4,
    slot_5 = 5,
    slot_6 = 6,
    slot_7 = 7,
    slot_8 = 8,
    slot_9 = 9,
    slot_1 = left,
    slot_2 = right,
    slot_3 = centre,
};

/// The height of a button's centre: the panels' footer lines, and fixed lines between them.
enum class Height {
    small_footer = 1,
    medium_footer = 2,
    superlarge_footer = 3,
    large_footer = 4,
    pause_footer = 5,
    y_20 = 6,
    above_pause_footer = 7, ///< 35 under the pause footer, for a second row of buttons
    y_minus_210 = 8,
    below_large_top = 9, ///< 40 above the mirror of the large footer
    y_minus_110 = 10,
    y_minus_40 = 11,
    y_minus_200 = 12,
    y_minus_40_b = 13,
    y_minus_140 = 14,
    under_small_footer = 15,
    y_minus_120 = 16,
    y_165 = 17,
    y_180 = 18,
    y_120 = 19,
    y_75 = 20,
    y_30 = 21,
    y_minus_15 = 22,
    y_440 = 23,
    y_minus_440 = 24,
    y_320 = 25,
    y_minus_60 = 26,
    y_130 = 27,
    y_minus_10 = 28,
    y_minus_38 = 29,
    y_250 = 30,
    y_minus_85 = 31,
    y_minus_290 = 32,
    y_320_b = 33,
    y_minus_315 = 34,
    y_minus_90 = 35,
    y_minus_350 = 36,
    y_100 = 37,
    y_50 = 38,
    y_minus_40_c = 39,
    y_minus_100 = 40,
    y_215 = 41,
    y_minus_130 = 42,
    y_minus_20 = 222222,
    y_minus_140_b = 222223,
};

/// The colour code: the colour of the face, and the accent that labels and icons of outlined buttons take.
enum class Paint {
    white = 1,
    bits = 2,
    green = 3,
    explore = 4,
    watch_ad = 5,
    plain = 6,
    world = 7, ///< the colour of the world being played
    store = 8,
    create = 9,
    delete_level = 10,
    plain_explore = 11,
    purchased = 12,
    plain_dark = 13,
    darker = 15,
    steam = 16,
    pure_white = 17,
    difficulty_2 = 18,
    difficulty_3 = 19,
    difficulty_4 = 20,
    difficulty_5 = 21,
    difficulty_6 = 22,
    settings = 23,
    olympus = 24,
    plain_dark_2 = 25, ///< the same colouring as `plain_dark`; callers use both
    verified = 26,
};

/// What the button shows.
enum class Content {
    close = 1,
    price = 2, ///< the price of the purchase pop-up, with its currency
    confirm = 3,
    no = 4,
    yes = 5,
    share = 6,
    refresh = 7,
    upload = 8,
    retry = 9,
    resume = 10,
    skip_ad = 11, ///< watch an ad, or the time until one may be watched
    watch_ad = 12,
    solution_locked = 13,
    solution_open = 14,
    padlock = 15,
    ok = 16,
    privacy = 17,
    report = 18,
    exchange = 19,
    delete_level = 20,
    play = 21,
    unlock = 23,
    no_data = 24,
    explore_random = 25,
    create = 26,
    forward = 27,
    creator = 28,
    levels = 29,
    explore_follow = 30,
    explore_my_levels = 31,
    explore_new_pro = 32,
    explore_top_creators = 33,
    resume_white = 34,
    by_date = 35,
    by_quality = 36,
    explore_page_9 = 37,
    explore_page_5 = 38,
    completed_by = 39,
    leaderboard = 40,
    follow = 41,
    unfollow = 42,
    followers = 43,
    plus = 44,
    minus = 45,
    tick = 46,
    uncompleted = 47,
    promote = 48,
    dustbin = 49,
    explore_promoted = 50,
    palette = 51,
    desktop_store = 52,
    instant_replay = 53,
    copy = 54,
    select_username = 55,
    select_username_and_password = 56,
    create_new_account = 57,
    login_to_existing = 58,
    change_password = 59,
    select_username_and_password_2 = 60,
    blessings = 61,
    by_page_14 = 62,
    fifty_five = 63,
    focus_page_10 = 64,
    verified = 65,
    phone_stores = 66,
    quit_game = 67,
    new_player = 68,
    existing_player = 69,
    create_account_now = 70,
    create_account_later = 71,
    reported = 22222,
    collections = 22223,
    speedrun = 22224,
    endurance = 22225,
    skip_advert = 22226, ///< the skip button of the phone edition's own advert card
};

/// Outlined buttons are drawn as a ring of their colour, and most of their labels take the accent.
enum class Face { filled, wireframe };

} // namespace zuv::BUTTONS
