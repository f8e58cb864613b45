#pragma once

/// What play knows of the pop-up stack, which keeps this up to date.
namespace zuv::POP_UP_generic {

enum class POPUP_TYPE {
    EMPTY = 0,
    EDITOR_load_save = 1,
    EDITOR_add_level_name = 2,
    EDITOR_add_user_name = 3,
    EDITOR_upload_screenshot = 4,
    EDITOR_confirm_lv_upload = 5,
    EDITOR_backgrounds = 6,
    EDITOR_effects = 7,
    EDITOR_canvas_size = 8,
    INGAME = 9,
    PAUSE = 10,
    WIN_SCREEN = 11,
    ACHIEVEMENT = 12,
    SKIP_LEVEL = 13,
    TUTORIAL = 14,
    MY_LEVELS = 15,
    CONFIRM_PURCHASE = 16,
    NOTIFICATION = 17,
    QUESTION = 18,
    REFRESH_NETWORK = 19,
    UNLOCK_GAME = 20,
    OFFER_CARD = 21,
    NETWORK_BUSY = 22,
    EXPLORE_search_result_pop_up = 23,
    EXPLORE_followers = 24,
    LEVEL_LEADERBOARD = 25,
    PROMOTED_LEVEL_SELECT = 26,
    MY_LEVELS_COLOURS = 27,
    INSTANT_REPLAY = 28,
    SETTINGS_video = 29,
    SETTINGS_controls = 30,
    STEAM_login = 31,
    STEAM_login_new = 32,
    REACTIONS = 33,
    ADVERT = 34, ///< our own modal card in place of an advert
};

/// The pop-up on top. `INGAME` while a level is played with nothing over it.
inline POPUP_TYPE current_popup = POPUP_TYPE::EMPTY;

} // namespace zuv::POP_UP_generic
