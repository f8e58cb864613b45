/*
 * Translates paddle numbers into menu pages through one ordered array per wheel, where a page's
 * position is its paddle number. The lookups go through `look_up`, which both returns the page and
 * stores it in the shared `current_menu_sub`, so even a plain query changes that state. The shop's
 * array is chosen by edition, and the options wheel shows a shortened view of its array.
 */
#include "menu/page_maps.h"

#include "core/level/global_settings.h"
#include "state/store/settings.h"

#include <array>
#include <span>

namespace zuv::MENUS {
namespace {

using enum CURRENT_SUB;

// Moving an entry moves its page on the wheel. `get_explore_menu_paddle_num` relies on
// EXPLORE_MY_LEVELS staying last, at paddle 14.
constexpr std::array explore_pages{EXPLORE_NEW,         EXPLORE_PROMOTED,    EXPLORE_NEW_PRO,      EXPLORE_TRENDING,
                                   EXPLORE_TOP_AUTO,    EXPLORE_TOP_EASY,    EXPLORE_TOP_MED,      EXPLORE_TOP_HARD,
                                   EXPLORE_TOP_HARDER,  EXPLORE_TOP_EXTREME, EXPLORE_TOP_CREATORS, EXPLORE_FOLLOW,
                                   EXPLORE_TOP_PLAYERS, EXPLORE_SEARCH,      EXPLORE_MY_LEVELS};

constexpr std::array focus_pages{FOCUS_SPEEDRUN,
                                 FOCUS_SPEEDRUN_PRACTICE,
                                 FOCUS_FIRST_TO_FINISH,
                                 FOCUS_FIRST_TO_FINISH_PRACTICE,
                                 FOCUS_PREVIOUS_WINNERS,
                                 FOCUS_COLLECTIONS,
                                 FOCUS_BUY_GOD_OF_OLYMPUS,
                                 FOCUS_CURRENT_GOD_OF_OLYMPUS,
                                 FOCUS_PREVIOUS_GOD_OF_OLYMPUS,
                                 FOCUS_TOUCH_OF_GOD};

// The same paddle differs by edition: paddle 0 is SHOP_BITS here and SHOP_EXCHANGE on the desktop.
constexpr std::array phone_shop_pages{SHOP_BITS, SHOP_EXCHANGE, SHOP_GOD_OF_OLYMPUS, SHOP_STEAM};
constexpr std::array desktop_shop_pages{SHOP_EXCHANGE, SHOP_GOD_OF_OLYMPUS};

/// Paddle 5, the debug page, is never shown.
constexpr std::array all_options_pages{OPTIONS_SETTINGS, OPTIONS_SOCIAL,     OPTIONS_MY_ACCOUNT,
                                       OPTIONS_CREDITS,  OPTIONS_RESET_GAME, OPTIONS_DEBUG};

CURRENT_SUB look_up(std::span<const CURRENT_SUB> pages, int paddle) {
    // Cleared first, so a paddle out of range cannot leave the previous page standing.
    current_menu_sub = EMPTY;
    if (paddle >= 0 && static_cast<std::size_t>(paddle) < pages.size()) {
        current_menu_sub = pages[static_cast<std::size_t>(paddle)];
    }
    return current_menu_sub;
}

} // namespace

CURRENT_SUB get_sub_menu_explore(int current_paddle) {
    return look_up(explore_pages, current_paddle);
}

CURRENT_SUB get_sub_menu_focus(int current_paddle) {
    return look_up(focus_pages, current_paddle);
}

std::span<const CURRENT_SUB> shop_pages() {
    if (SaveDataManager::STEAM_VERSION) {
        return desktop_shop_pages;
    }
    return phone_shop_pages;
}

std::span<const CURRENT_SUB> options_pages() {
    constexpr std::size_t shown = 4;
    // Five entries reach OPTIONS_RESET_GAME at index 4 and still stop before OPTIONS_DEBUG.
    return std::span(all_options_pages).first(GlobalSettings::TESTING_ACTIVE ? shown + 1 : shown);
}

CURRENT_SUB get_sub_menu_shop(int current_paddle) {
    return look_up(shop_pages(), current_paddle);
}

CURRENT_SUB get_sub_menu_options(int current_paddle) {
    // Searches the full array, so paddle 4 answers OPTIONS_RESET_GAME even when `options_pages`
    // leaves it out.
    return look_up(all_options_pages, current_paddle);
}

CURRENT_SUB page_of(Create_Main_Menu::MenuType type, int paddle) {
    using Create_Main_Menu::MenuType;
    switch (type) {
    case MenuType::explore:
        return get_sub_menu_explore(paddle);
    case MenuType::shop:
        return get_sub_menu_shop(paddle);
    case MenuType::options:
        return get_sub_menu_options(paddle);
    case MenuType::competitions:
        return get_sub_menu_focus(paddle);
    default:
        return EMPTY;
    }
}

int get_explore_menu_paddle_num(CURRENT_SUB explore_sub_menu_name) {
    // The player's own levels, on the last paddle, are never asked for by page.
    constexpr int searched = 14;
    // Each step overwrites `current_menu_sub`. A search for EXPLORE_TOP_MED stops at paddle 6 with
    // that page stored; a failed one leaves EXPLORE_SEARCH, from paddle 13.
    for (int paddle = 0; paddle < searched; ++paddle) {
        if (get_sub_menu_explore(paddle) == explore_sub_menu_name) {
            return paddle;
        }
    }
    // Also the paddle of EXPLORE_NEW, so a caller cannot tell a miss from that page.
    return 0;
}

} // namespace zuv::MENUS
