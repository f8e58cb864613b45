/*
 * Turns a menu type and a paddle number into the title, subtitle, subtitle colour and optional
 * badge for that page. The explore and competition helpers first ask the page maps which page the
 * paddle shows, then find that page's row in a table of indices into the `Text_Data` lists. Words
 * that depend on stored values, such as the player's name or the competition's number, are read at
 * the time of the call. Asking the page maps also rewrites `current_menu_sub`, so fetching these
 * texts has a side effect.
 */
#include "menu/paddle_texts.h"

#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "menu/page_maps.h"
#include "menu/play_pages.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/settings.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <array>

namespace zuv::paddle_texts {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;

// Uses the bounds-checked `at`, so an index beyond the list throws instead of reading past its
// end.
const std::string& entry(const auto& list, std::size_t index) {
    return list.at(index);
}

/// One explore page: entries of the title and subtitle lists, and of the badge's text with its colour.
struct ExploreRow {
    Page page;
    // Used without a test for `none`, so each row needs a real entry here.
    int title;
    int subtitle;
    // Indexes the subtitle list, not a list of its own.
    int badge;
    Colour badge_colour;
};

// Marks an absent entry. Test for it before the cast to `std::size_t`, which would turn -1 into
// the largest possible index.
constexpr int none = -1;

// Rows are matched by page, so their order need not follow the wheel. Pages that share a title are
// told apart by the badge: EXPLORE_TOP_AUTO and EXPLORE_TOP_EASY both take title 2, with badges 13
// and 9.
constexpr std::array explore_rows{
    ExploreRow{Page::EXPLORE_NEW, 0, 0, none, {}},
    ExploreRow{Page::EXPLORE_TRENDING, 1, 1, none, {}},
    ExploreRow{Page::EXPLORE_PROMOTED, 13, none, none, {}},
    ExploreRow{Page::EXPLORE_TOP_AUTO, 2, 2, 13, Colours::UI_explore_difficulty_1},
    ExploreRow{Page::EXPLORE_TOP_EASY, 2, 2, 9, Colours::UI_explore_difficulty_2},
    ExploreRow{Page::EXPLORE_TOP_MED, 3, 3, 10, Colours::UI_explore_difficulty_3},
    ExploreRow{Page::EXPLORE_TOP_HARD, 4, 4, 11, Colours::UI_explore_difficulty_4},
    ExploreRow{Page::EXPLORE_TOP_HARDER, 4, 4, 14, Colours::UI_explore_difficulty_5},
    ExploreRow{Page::EXPLORE_RANDOM, 5, 5, none, {}},
    ExploreRow{Page::EXPLORE_SEARCH, 6, 6, none, {}},
    ExploreRow{Page::EXPLORE_MY_LEVELS, 7, 7, none, {}},
    ExploreRow{Page::EXPLORE_NEW_PRO, 8, 8, none, {}},
    ExploreRow{Page::EXPLORE_TOP_EXTREME, 9, none, none, {}},
    ExploreRow{Page::EXPLORE_TOP_CREATORS, 10, 12, none, {}},
    ExploreRow{Page::EXPLORE_FOLLOW, 10, none, none, {}},
    ExploreRow{Page::EXPLORE_TOP_PLAYERS, 12, 15, none, {}},
};

// A paddle off the wheel maps to `EMPTY`, which has neither a row nor a case below, so only the
// subtitle colour is set.
Texts explore_texts(int paddle) {
    const Page page = MENUS::get_sub_menu_explore(paddle);
    Texts texts{.subtitle_colour = Colours::UI_explore};
    for (const ExploreRow& row : explore_rows) {
        if (row.page != page) {
            continue;
        }
        texts.title = entry(Text_Data::MENU_explore_title_, static_cast<std::size_t>(row.title));
        if (row.subtitle != none) {
            texts.subtitle = entry(Text_Data::MENU_explore_subtitle_, static_cast<std::size_t>(row.subtitle));
        }
        if (row.badge != none) {
            texts.badge =
                Badge{entry(Text_Data::MENU_explore_subtitle_, static_cast<std::size_t>(row.badge)), row.badge_colour};
        }
    }
    // Must follow the table lookup, because these cases replace or extend what the row has filled
    // in.
    switch (page) {
    case Page::EXPLORE_MY_LEVELS:
        // While no name is known, the title stays at the row's entry 7.
        if (!GameServiceManager::playerName.empty()) {
            texts.title = GameServiceManager::playerName;
        }
        break;
    case Page::EXPLORE_FOLLOW:
        // The followed creators are named by the word for following.
        texts.subtitle = entry(Text_Data::MENU_explore_title_, 11);
        break;
    case Page::EXPLORE_NEW_PRO:
        // A threshold of 80 reads "80%+".
        texts.badge = Badge{fmt::format("{}%+", RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD),
                            Colours::UI_explore_creator_quality_1};
        break;
    case Page::EXPLORE_TOP_PLAYERS:
        // Appends to the row's subtitle, entry 15, so a count of 100 adds " 100" after those
        // words.
        texts.subtitle += fmt::format(" {}", SaveDataManager::CURRENT_ONLINE_TOP_PLAYERS);
        break;
    default:
        break;
    }
    return texts;
}

/// One competition page: the entry of its title, and of its subtitle or, with `numbered`, the competition's number.
struct FocusRow {
    Page page;
    int title;
    // Indexes the title list, unlike an explore row's subtitle, and is ignored when `numbered` is
    // set.
    int subtitle;
    bool numbered;
};

constexpr std::array focus_rows{
    FocusRow{Page::FOCUS_SPEEDRUN, 0, none, true},
    FocusRow{Page::FOCUS_SPEEDRUN_PRACTICE, 1, 6, false},
    FocusRow{Page::FOCUS_FIRST_TO_FINISH, 2, none, true},
    FocusRow{Page::FOCUS_FIRST_TO_FINISH_PRACTICE, 3, 6, false},
    FocusRow{Page::FOCUS_COLLECTIONS, 5, none, true},
    FocusRow{Page::FOCUS_PREVIOUS_WINNERS, 7, 9, false},
    FocusRow{Page::FOCUS_BUY_GOD_OF_OLYMPUS, none, none, false},
    FocusRow{Page::FOCUS_CURRENT_GOD_OF_OLYMPUS, none, none, false},
    FocusRow{Page::FOCUS_PREVIOUS_GOD_OF_OLYMPUS, 14, 13, false},
    FocusRow{Page::FOCUS_TOUCH_OF_GOD, 10, none, false},
};

Texts focus_texts(int paddle) {
    const Page page = MENUS::get_sub_menu_focus(paddle);
    Texts texts{.subtitle_colour = Colours::UI_olympus};
    for (const FocusRow& row : focus_rows) {
        if (row.page != page) {
            continue;
        }
        // The two title-holder pages carry their own large heading.
        texts.title =
            row.title == none ? " " : entry(Text_Data::MENU_focus_title_, static_cast<std::size_t>(row.title));
        if (row.numbered) {
            texts.subtitle = fmt::format("{}", SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE);
        } else if (row.subtitle != none) {
            texts.subtitle = entry(Text_Data::MENU_focus_title_, static_cast<std::size_t>(row.subtitle));
        }
    }
    return texts;
}

// The words go by the paddle but the colour goes by its save slot, so the two indices must not be
// swapped.
Texts play_texts(int paddle) {
    const auto index = static_cast<std::size_t>(paddle);
    const auto slot = static_cast<std::size_t>(play_pages::save_slot(paddle));
    return {.title = entry(Text_Data::MENU_play_title_, index),
            .subtitle = entry(Text_Data::MENU_play_subtitle_, index),
            .subtitle_colour = Colours::PLAY_menu_colour_.at(slot)};
}

} // namespace

Texts texts_of(MenuType type, int paddle) {
    // The casts to `std::size_t` would make a negative paddle a huge index and `at` would throw,
    // so it gets blank texts instead.
    if (paddle < 0) {
        return {};
    }
    const auto index = static_cast<std::size_t>(paddle);
    switch (type) {
    // Here and for the achievements the paddle itself is the list index, so one past the end
    // throws. The explore and competition helpers give blank words for such a paddle.
    case MenuType::play:
        return play_texts(paddle);
    case MenuType::explore:
        return explore_texts(paddle);
    case MenuType::competitions:
        return focus_texts(paddle);
    case MenuType::achievements:
        return {.title = entry(Text_Data::MENU_achievements_title_, index)};
    default:
        return {};
    }
}

} // namespace zuv::paddle_texts
