#pragma once

#include <array>

// Where the player is in the menus. The menus keep this up to date; every floor reads it.

namespace zuv::Create_Main_Menu {

/// Title wedge i opens menu i + 2.
enum class MenuType { title = 1, play, explore, shop, options, achievements, competitions, create, daily };

inline MenuType menu_type = MenuType::title;
/// 1 in the menus, 2 while a level or the editor is open.
inline int game_state = 1;
/// The menu camera's layers: 0 its start, 1 the title wheel, 2 a sub-menu wheel, 3 the game. The camera copies the
/// target into the current layer when it arrives.
inline int target_menu_zoom_layer = 0;
inline int current_menu_zoom_layer = 0;
/// The title wedge that the wheel turns to.
inline int index_to_rotate_to = 0;
/// The input latch: the menus take no press while it is off.
inline bool play_button_active = true;
/// Worlds 1 to 5 and 9 are all unlocked.
inline bool core_play_worlds_open = false;
/// Where the top creators' list stood (0 its bottom, 1 its top) when one of its creators was pressed, so that the list
/// opens there again on the way back from the creator's levels. A fresh build of the creator and plain explore pages
/// starts it at 0.
inline float last_scroll_pos_EXPLORE_CREATORS = 0;

} // namespace zuv::Create_Main_Menu

namespace zuv::Rotate_main_menus {

/// The title wedge that faces the player, and the page of its sub-menu wheel.
inline int current_main_menu_index = 0;
inline int current_sub_menu_index = 0;
/// By menu type, the page that its sub-menu wheel turns to.
inline std::array<int, 10> sub_menu_index{};

} // namespace zuv::Rotate_main_menus

namespace zuv::MENUS {

/// The pages of the sub-menu wheels.
enum class CURRENT_SUB {
    EMPTY = 0,
    EXPLORE_NEW = 1,
    EXPLORE_TRENDING = 2,
    EXPLORE_TOP_EASY = 3,
    EXPLORE_TOP_MED = 4,
    EXPLORE_TOP_HARD = 5,
    EXPLORE_TOP_HARDER = 6,
    EXPLORE_RANDOM = 7,
    EXPLORE_SEARCH = 8,
    EXPLORE_MY_LEVELS = 9,
    EXPLORE_NEW_PRO = 10,
    EXPLORE_TOP_CREATORS = 11,
    EXPLORE_TOP_EXTREME = 12,
    EXPLORE_FOLLOW = 13,
    EXPLORE_TOP_AUTO = 14,
    EXPLORE_PROMOTED = 15,
    EXPLORE_SEARCH_POP_UP = 16,
    EXPLORE_COMMENTS = 17,
    EXPLORE_TOP_PLAYERS = 18,
    WORLD_01 = 19,
    WORLD_02 = 20,
    WORLD_03 = 21,
    WORLD_04 = 22,
    WORLD_05 = 23,
    WORLD_06 = 24,
    WORLD_FANTASICAL = 25,
    WORLD_TRICKY = 26,
    WORLD_MADDENING = 27,
    FOCUS_SPEEDRUN = 28,
    FOCUS_SPEEDRUN_OLD = 29,
    FOCUS_SPEEDRUN_PRACTICE = 30,
    FOCUS_FIRST_TO_FINISH = 31,
    FOCUS_FIRST_TO_FINISH_OLD = 32,
    FOCUS_FIRST_TO_FINISH_PRACTICE = 33,
    FOCUS_COLLECTIONS = 34,
    FOCUS_PREVIOUS_WINNERS = 35,
    FOCUS_BUY_GOD_OF_OLYMPUS = 36,
    FOCUS_CURRENT_GOD_OF_OLYMPUS = 37,
    FOCUS_PREVIOUS_GOD_OF_OLYMPUS = 38,
    FOCUS_TOUCH_OF_GOD = 39,
    SHOP_BITS = 40,
    SHOP_EXCHANGE = 43,
    SHOP_GOD_OF_OLYMPUS = 44,
    SHOP_STEAM = 45,
    OPTIONS_SETTINGS = 46,
    OPTIONS_SOCIAL = 47,
    OPTIONS_MY_ACCOUNT = 48,
    OPTIONS_CREDITS = 49,
    OPTIONS_RESET_GAME = 50,
    OPTIONS_DEBUG = 51,
};

/// The page of the selected paddle.
inline CURRENT_SUB current_menu_sub = CURRENT_SUB::EMPTY;

} // namespace zuv::MENUS
