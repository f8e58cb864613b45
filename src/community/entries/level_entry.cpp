/*
 * Builds the tile for one place in a level list: it finds the record behind a page and index,
 * works out its colours and likes, draws face, rings, texts and badges, and hands a copy of the
 * record to the play controller. A place without a record becomes an outline, or a plus button on
 * the promoted page. The texts must exist before the badges, which are placed by the texts'
 * widths. Building is not free of effects: it reports achievements for the player's own levels and
 * counts finished practice levels, so each rebuild makes those calls again.
 */
#include "community/entries/level_entry.h"

#include "community/lists/level_lists.h"
#include "community/lists/pending_like.h"
#include "competitions/state/practice_counters.h"
#include "core/status/community_search.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "menu/level_button.h"
#include "menu/menu_drag.h"
#include "online/actions/promotion.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/played_levels.h"
#include "state/store/statistics.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/small_widgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace zuv::BUTTONS {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;
using Explore_Manager::LevelFamily;

/// The tile is laid out in these units, about a hundred across, and drawn larger.
constexpr float tile_scale = 1.8F;
// In tile units: 54 * 1.8 gives a face of 97.2 on the canvas.
constexpr float face_size = 54;
constexpr float level_name_y = -35;
constexpr float creator_y = -49;
/// Names are set smaller to fit: two badges on either side of one stay clear of the next tile's.
constexpr float name_width = 72;

struct BadgeLook {
    std::string_view sprite;
    float size;
    Colour colour;
};

Image& add_badge(Node& parent, float x, float y, const BadgeLook& look) {
    return add_image(parent, icon(look.sprite), look.colour).decorative().sized(look.size, look.size).at(x, y);
}

// `Page::EMPTY` is refused even if a family in the table carries it, so a page that stands for
// nothing cannot pick up some family's list.
std::optional<LevelFamily> family_of(Page page) {
    const auto& families = Explore_Manager::level_families;
    const auto* found = std::ranges::find(families, page, &Explore_Manager::LevelFamilyPlace::page);
    if (found == families.end() || page == Page::EMPTY) {
        return std::nullopt;
    }
    return found->family;
}

/// The records of the page's list: none for a page without one, or a list not loaded.
std::span<const LevelRecord> records_of(Page page) {
    const std::optional<LevelFamily> family = family_of(page);
    if (!family) {
        return {};
    }
    const Explore_Manager::LevelList& list = Explore_Manager::levels(*family);
    return list ? std::span<const LevelRecord>(*list) : std::span<const LevelRecord>{};
}

// The bands run from high to low and the first one reached wins, so their order matters: 120 likes
// fail 1000 and 500 and take the colour of 100, while 9 likes pass through all four to the wheel's
// own colour.
Colour likes_band(int likes) {
    constexpr std::array bands{std::pair{1000, Colours::UI_explore_heart_5},
                               std::pair{500, Colours::UI_explore_heart_4}, std::pair{100, Colours::UI_explore_heart_3},
                               std::pair{10, Colours::UI_explore_heart_2}};
    for (const auto& [from, colour] : bands) {
        if (likes >= from) {
            return colour;
        }
    }
    return Colours::UI_explore;
}

/// The colour of a played level on the community side: the creator's profile colour while one creator's levels are
/// listed, otherwise the wheel's own.
Colour played_colour() {
    const Page shown = MENUS::current_menu_sub;
    const bool one_creator = (shown == Page::EXPLORE_TOP_CREATORS || shown == Page::EXPLORE_FOLLOW) &&
                             POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EXPLORE_search_result_pop_up;
    // The index is checked against the colour table before use; one out of range falls back to the
    // wheel's colour.
    const int index = Explore_Manager::current_creator_colour_index;
    if (one_creator && index >= 0 && index < std::ssize(Colours::MY_LEVEL_COLOURS_)) {
        return Colours::get_button_colour(index);
    }
    return Colours::UI_explore;
}

// Does nothing for other creators' levels. `likes` is the shown count, with a pending like already
// added, and not the record's stored rating.
void record_achievements(const LevelRecord& level, LevelFamily family, bool mine, int likes) {
    if (!mine) {
        return;
    }
    if (family == LevelFamily::NEW) {
        SaveDataManager::level_on_new_page();
    }
    constexpr std::array best_pages{LevelFamily::TOP_auto, LevelFamily::TOP, LevelFamily::TOP_med,
                                    LevelFamily::TOP_hard, LevelFamily::TOP_harder};
    if (std::ranges::find(best_pages, family) != best_pages.end()) {
        SaveDataManager::level_on_best_page();
    }
    SaveDataManager::num_likes_per_level(likes);
    if (level.difficulty >= static_cast<float>(RemoteVariables::ONLINE_LEVEL_EXTREME_THRESHOLD)) {
        SaveDataManager::set_num_ultimate_lvls_created();
    }
}

// One helper for two kinds of text: names are centred and may shrink as far as size 4 to fit
// `width`, while counts are left-aligned and keep their size, so that they start at the same x
// beside their icon.
Text& add_entry_text(Node& tile, std::string text, float x, float y, float width, Colour colour, bool shrink) {
    const TextStyle style{.size = static_cast<float>(UI_layout::button_exp_all_font_size),
                          .colour = colour,
                          .align = shrink ? Align::centre : Align::left,
                          .character_spacing = UI_layout::button_exp_all_font_kerning,
                          .wrap = false,
                          .shrink_to = shrink ? 4.0F : 0.0F};
    return add_text(tile, std::move(text), style).sized(width, 13.5F).at(x, y);
}

/// The badges of both rows, each row after its text's laid-out width.
void add_badges(Node& tile, const LevelRecord& level, bool mine, Text& name_text, Text& creator_text) {
    // Badges are placed outwards from the right end of the centred name. A name 60 wide gives a
    // half of 30, so the first badge stands at 30 + 0 + 10 - 1 = 39, the second at 49 and the
    // third at 59. `n` grows only when a badge is added, so a missing one leaves no gap.
    const float name_half = name_text.width() / 2;
    int n = 0;
    const auto next_on_name = [&](auto add) {
        add(tile, name_half + 10 * static_cast<float>(n) + 10 - 1, level_name_y);
        ++n;
    };
    if (level.focus > 0 && mine) {
        next_on_name(add_olympus_selected_to_level_name);
    }
    using RemoteVariables::DISCORD_WINNER_LEVEL;
    using RemoteVariables::DISCORD_WINNER_LEVEL_CREATOR;
    for (std::size_t winner = 0; winner < DISCORD_WINNER_LEVEL.size(); ++winner) {
        // Name and creator must match at the same position of the two lists; a winning name from
        // another creator earns nothing.
        if (RemoteVariables::names(DISCORD_WINNER_LEVEL[winner], level.levelName) &&
            RemoteVariables::names(DISCORD_WINNER_LEVEL_CREATOR[winner], level.creatorName)) {
            next_on_name(add_discord_winner_to_level_name);
            // One badge is enough, even if a later entry matches too.
            break;
        }
    }
    if (level.tog) {
        next_on_name(add_touched_to_level_name);
    }
    if (level.verified > 0) {
        // The tick stands to the left of the name, so it does not use up a place in the row on the
        // right.
        Image& tick = add_verified_tick_to_level_name(tile, -(name_half + 10 - 1), level_name_y);
        // A level verified under another version keeps its tick, but in the wheel's colour in
        // place of green.
        if (level.verified != RemoteVariables::CURRENT_VERIFICATION_VERSION) {
            tick.colour = Colours::UI_explore;
        }
    }

    // The same scheme with a wider step for the larger badges: a creator's name 40 wide puts the
    // first at 20 + 0 + 12 - 2 = 30 and the second at 42.
    const float creator_half = creator_text.width() / 2;
    int m = 0;
    const auto next_on_creator = [&](auto add) {
        add(tile, creator_half + 12 * static_cast<float>(m) + 12 - 2, creator_y);
        ++m;
    };
    if (SaveDataManager::holds_the_title(level.creatorName)) {
        creator_text.colour = Colours::white;
        next_on_creator(add_god_of_olympus_to_creator_name);
    }
    if (RemoteVariables::names_any(RemoteVariables::WINNER, level.creatorName)) {
        next_on_creator(add_leaderboard_winner_to_creator_name);
    }
    if (RemoteVariables::names_any(RemoteVariables::DISCORD_WINNER, level.creatorName)) {
        next_on_creator(add_discord_winner_to_creator_name);
    }
}

// Left as a plain image, since its two users differ: the empty tile makes it decorative, the
// promote tile makes it a button.
Image& place_holder(Node& parent) {
    return add_image(parent, shapes::rounded_outline(12, 3), Colours::white.with_alpha(0.12F))
        .sized(face_size, face_size)
        .scaled(tile_scale)
        .named("empty button");
}

} // namespace

// Starts from default colours and lets each later step overwrite the earlier ones, so the order of
// the steps is the order of precedence: played, then the player's own, then competition, then
// levels with no upload taps. Besides returning colours it may count a finished practice level, so
// calling it just to look up a colour has an effect.
EntryColours set_explore_button_colours_and_likes_image(const LevelRecord& level, int likes, Page this_sub_menu) {
    using SaveDataManager::check_if_level_played_before;
    using SaveDataManager::get_level_index;
    using SaveDataManager::get_online_level_data;
    EntryColours colours{.butt_colour = Colours::default_button,
                         .likes_colour = Colours::UI_explore,
                         .taps_colour = Colours::default_button,
                         .time_colour = Colours::default_button,
                         .creator_name_colour = Colours::UI_explore};
    const MenuType type = Create_Main_Menu::menu_type;
    const bool touch_page = this_sub_menu == Page::FOCUS_TOUCH_OF_GOD;
    const std::string& id = level.uploadId;
    // Testing for a played level first means the index is looked up only for an id the list holds.
    // The touch page takes this path under any menu type, since its progress is read from the
    // community list.
    if ((touch_page || type == MenuType::explore) && check_if_level_played_before(PlayedList::community, id)) {
        const Colour this_button_colour = level.tog ? Colours::touched : played_colour();
        colours.butt_colour = this_button_colour;
        const auto played = get_online_level_data(PlayedList::community, get_level_index(PlayedList::community, id));
        // Each ring takes the colour only for its own target: a level finished within the taps but
        // not the time has a coloured inner ring and a default outer one.
        if (played.taps_complete) {
            colours.taps_colour = this_button_colour;
        }
        if (played.time_complete) {
            colours.time_colour = this_button_colour;
        }
        colours.heart_filled = played.rating == 1;
    }
    // Both rings take the player's own colour too, whether or not the targets were met. The heart
    // keeps the state set above.
    if (type == MenuType::explore && check_if_my_level(level.creatorName)) {
        colours.butt_colour = colours.taps_colour = colours.time_colour = Colours::UI_my_level_colour;
    }
    // The touch page is left out because it was coloured from the community list above; this
    // branch would overwrite that with the competition's progress.
    if (type == MenuType::competitions && !touch_page) {
        if (check_if_level_played_before(PlayedList::competition, id)) {
            const auto run =
                get_online_level_data(PlayedList::competition, get_level_index(PlayedList::competition, id));
            colours.taps_colour = run.taps_complete ? Colours::UI_olympus : colours.taps_colour;
            colours.time_colour = run.time_complete ? Colours::UI_olympus : colours.time_colour;
            colours.heart_filled =
                get_online_level_data(PlayedList::community, get_level_index(PlayedList::community, id)).rating == 1;
            colours.butt_colour = Colours::UI_olympus;
            // Both targets are needed for a level to count as finished. This runs each time the
            // tile's colours are worked out, not once per level.
            if (run.taps_complete && run.time_complete) {
                practice_rewards::count_finished_level(this_sub_menu);
            }
        } else {
            colours.butt_colour = colours.taps_colour = colours.time_colour = Colours::default_button;
        }
    }
    colours.likes_colour = likes_band(likes);
    // The higher threshold has to be tested first, since a creator who reaches it also reaches the
    // lower one.
    if (level.creator_quality >= RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD) {
        colours.creator_name_colour = Colours::UI_explore_creator_quality_1;
    } else if (level.creator_quality >= RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD_2) {
        colours.creator_name_colour = Colours::UI_explore_creator_quality_2;
    }
    // Comes after the quality bands so that the title wins over them.
    if (SaveDataManager::holds_the_title(level.creatorName)) {
        colours.creator_name_colour = Colours::white;
    }
    // Last of the ring colours, so it holds even over the player's own: such a level of theirs
    // keeps its own face colour but has both rings in the auto colour.
    if (level.upload_taps == 0) {
        colours.taps_colour = colours.time_colour = Colours::auto_button_colour;
    }
    return colours;
}

// Works the other way round from `likes_band`: the bands rise and the last one reached wins, which
// needs the thresholds in ascending order. With thresholds of, say, 20, 40, 60 and 80, a
// difficulty of 45 first takes colour 3, then 4, and stays there. A level without upload taps
// differs only below the first threshold.
Colour number_colour(const LevelRecord& level) {
    using namespace RemoteVariables;
    Colour colour = level.upload_taps == 0 ? Colours::UI_explore_difficulty_1 : Colours::UI_explore_difficulty_2;
    const std::array bands{std::pair{ONLINE_LEVEL_MEDIUM_THRESHOLD, Colours::UI_explore_difficulty_3},
                           std::pair{ONLINE_LEVEL_HARD_THRESHOLD, Colours::UI_explore_difficulty_4},
                           std::pair{ONLINE_LEVEL_HARDER_THRESHOLD, Colours::UI_explore_difficulty_5},
                           std::pair{ONLINE_LEVEL_EXTREME_THRESHOLD, Colours::UI_explore_difficulty_6}};
    for (const auto& [from, band] : bands) {
        if (level.difficulty >= static_cast<float>(from)) {
            colour = band;
        }
    }
    return colour;
}

// An empty player name matches nothing; without that test, a record with an empty creator name
// would pass for the player's own.
bool check_if_my_level(std::string_view name_to_check) {
    return !GameServiceManager::playerName.empty() && name_to_check == GameServiceManager::playerName;
}

// True only for a list that has arrived and is empty. A page without a list and a list not yet
// loaded both answer false, so that "no levels" is not shown too early.
bool holds_no_level(Page this_sub_menu) {
    const std::optional<LevelFamily> family = family_of(this_sub_menu);
    if (!family) {
        return false;
    }
    const Explore_Manager::LevelList& list = Explore_Manager::levels(*family);
    return list && list->empty();
}

Node& create_explore_level_button(Node& button_parent, int index, Page this_sub_menu) {
    const std::span<const LevelRecord> records = records_of(this_sub_menu);
    // Also catches a page without a list and a list not loaded, since both give an empty span.
    if (index < 0 || index >= std::ssize(records)) {
        return this_sub_menu == Page::EXPLORE_PROMOTED ? promote_plus_button(button_parent)
                                                       : empty_button(button_parent);
    }
    // A copy, because the lines below clear fields and change the likes; the record in the
    // community list must stay as it arrived.
    LevelRecord level = records[static_cast<std::size_t>(index)];
    const std::optional<LevelFamily> family = family_of(this_sub_menu);
    // Only the search results of the player's own levels carry who played them.
    if (family != LevelFamily::SEARCHED || MENUS::current_menu_sub != Page::EXPLORE_MY_LEVELS) {
        level.players_completed = {};
        level.players_liked = {};
        level.players_time = {};
        level.players_taps = {};
        level.players_reactions = {};
    }
    if (family != LevelFamily::SEARCHED) {
        level.reaction_mode = 0;
    }
    int likes = level.ratings;
    // Adds the pending like to its own level only: with 41 ratings and a pending 1 the tile shows
    // 42. The test for an empty id keeps a record without one from matching when no like is
    // pending.
    if (!level.uploadId.empty() && level.uploadId == Explore_Manager::temp_level_ID_for_likes) {
        likes += Explore_Manager::temp_likes_for_menu;
    }
    const EntryColours colours = set_explore_button_colours_and_likes_image(level, likes, this_sub_menu);
    const bool mine = check_if_my_level(level.creatorName);

    Image& face = add_image(button_parent, shapes::rounded_box(12), colours.butt_colour)
                      .sized(face_size, face_size)
                      .scaled(tile_scale)
                      .named("level entry");
    Node& tile = face.node();
    // The rings stand on a dark disc: a met target takes the tile's own colour, which would not show on the tile.
    Image& disc = add_image(tile, shapes::circle(), Colours::background).decorative().sized(44, 44);
    // The time ring fills the disc's full 44 and the taps ring, at 32, sits inside it, so both
    // stay visible at once.
    add_image(disc.node(), shapes::ring(0.14F), colours.time_colour).decorative().sized(44, 44);
    add_image(tile, shapes::ring(0.18F), colours.taps_colour).decorative().sized(32, 32);
    add_image(tile, icon(colours.heart_filled ? "favorite" : "favorite_border"), colours.likes_colour)
        .decorative()
        .sized(10, 10)
        .at(-6, -63);
    add_text(tile, fmt::format("{}", index + 1),
             {.size = static_cast<float>(UI_layout::button_generic_number_WORLD_font_size),
              .colour = number_colour(level),
              .weight = Weight::bold,
              .character_spacing = UI_layout::button_exp_all_font_kerning})
        .sized(40, 40);
    // Both texts are kept for `add_badges`, which needs their widths and may recolour the
    // creator's name.
    Text& name_text = add_entry_text(tile, level.levelName, 0, level_name_y, name_width, Colours::white, true);
    Text& creator_text =
        add_entry_text(tile, level.creatorName, 0, creator_y, name_width, colours.creator_name_colour, true);
    add_entry_text(tile, fmt::format("{}", likes), 15, -63, 30, colours.likes_colour, false);
    if (family == LevelFamily::SEARCHED) {
        tile.add<button_offscreen>();
        // The extra row, how often the level was completed, appears only while the player's own
        // levels are listed.
        if (MENUS::current_menu_sub == Page::EXPLORE_MY_LEVELS) {
            add_entry_text(tile, fmt::format("{}", level.times_completed), 15, -77, 30, Colours::white, false);
            add_image(tile, icon("play_arrow"), Colours::white).decorative().sized(10, 10).at(-6, -77);
        }
    }
    // A record was found, so the page has a family here; the test guards the dereference.
    if (family) {
        record_achievements(level, *family, mine, likes);
    }
    add_badges(tile, level, mine, name_text, creator_text);
    make_button(face, fmt::format("entry {}", index + 1));
    // The controller gets the likes as shown, pending one included. This has to come before the
    // next line, which moves the record away; nothing may read `level` after that.
    level.ratings = likes;
    tile.add<Button_Controller_Play>().setup_object(std::move(level), mine, this_sub_menu, index);
    return tile;
}

// Takes up a place in the grid without being a button, so nothing happens when it is pressed.
Node& empty_button(Node& parent_this_button) {
    return place_holder(parent_this_button).decorative().node();
}

Node& promote_plus_button(Node& parent_this_button) {
    Image& face = place_holder(parent_this_button).named("promote");
    add_image(face.node(), icon("add"), Colours::white).decorative().sized(30, 30);
    make_button(face, "promote").does([] {
        // A press that is part of turning the wheel is ignored, so dragging across the tile does
        // not start the promotion check.
        if (!Menu_drag_to_rotate::swiping) {
            GameServiceManager::get_promoted_level_numbers_CHECK_(
                static_cast<int>(GameServiceManager::PromotionCheck::choose_my_level), 0);
        }
    });
    return face.node();
}

// Badges beside a level's name are 9 wide, to fit the step of 10 that `add_badges` uses for that
// row. A larger one needs a wider step there, or neighbours touch.
Image& add_olympus_selected_to_level_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"change_history", 9, Colours::UI_olympus});
}

Image& add_discord_winner_to_level_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"forum", 9, Colours::white});
}

Image& add_touched_to_level_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"touch_app", 9, Colours::white});
}

Image& add_verified_tick_to_level_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"verified", 9, Colours::verified_green});
}

// The creator row steps by 12, which leaves room for this badge at 11: next to one of 10, centres
// 12 apart less 5.5 and 5 leave a gap of 1.5.
Image& add_god_of_olympus_to_creator_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"bolt", 11, Colours::white});
}

Image& add_leaderboard_winner_to_creator_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"emoji_events", 10, Colours::UI_olympus});
}

Image& add_discord_winner_to_creator_name(Node& parent, float this_x, float this_y) {
    return add_badge(parent, this_x, this_y, {"forum", 10, Colours::white});
}

} // namespace zuv::BUTTONS
