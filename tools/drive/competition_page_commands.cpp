/*
 * Opens a page of the competition menu on made-up data. The boards and the lists of past winners
 * are filled first, then the wheel is turned to the page, and then the menu is entered from the
 * title or the open page is built again. That order lets the page find its rows when it is built.
 */
#include "drive/competition_page_commands.h"

#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "core/status/open_menu.h"
#include "drive/wheel_page.h"
#include "menu/main_menu.h"
#include "state/date_time.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "ui/screens/transitions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zuv::drive {
namespace {

using Page = MENUS::CURRENT_SUB;

// Ties the word given in the command to the menu's own page value; a further page needs a row here
// to be reachable.
constexpr std::array pages{
    Named_Page{"speedrun", Page::FOCUS_SPEEDRUN},
    Named_Page{"speedrun-practice", Page::FOCUS_SPEEDRUN_PRACTICE},
    Named_Page{"endurance", Page::FOCUS_FIRST_TO_FINISH},
    Named_Page{"endurance-practice", Page::FOCUS_FIRST_TO_FINISH_PRACTICE},
    Named_Page{"collection", Page::FOCUS_COLLECTIONS},
    Named_Page{"winners", Page::FOCUS_PREVIOUS_WINNERS},
    Named_Page{"buy-title", Page::FOCUS_BUY_GOD_OF_OLYMPUS},
    Named_Page{"title", Page::FOCUS_CURRENT_GOD_OF_OLYMPUS},
    Named_Page{"past-titles", Page::FOCUS_PREVIOUS_GOD_OF_OLYMPUS},
    Named_Page{"blessed", Page::FOCUS_TOUCH_OF_GOD},
};

/// Every other row is named `name`; the fourth is the player's, when the player has a name.
std::string row_name(int index, const std::string& name) {
    if (index == 3 && !GameServiceManager::playerName.empty()) {
        return GameServiceManager::playerName;
    }
    // Rows 0 to 3 are `name`, "Kim 2", `name` and, for a player without a name, "Kim 4".
    return index % 2 == 0 ? name : fmt::format("Kim {}", index + 1);
}

// Replaces what was held, so a repeated call doesn't pile up rows. The two boards stop at the
// record's fixed number of rows, while the past lists take the full count.
void fill_boards(int count, const std::string& name) {
    CompetitionRecord speedrun{.NUM = 3};
    CompetitionRecord endurance{.NUM = 3};
    for (int index = 0; index < std::min(count, CompetitionRecord::row_count); ++index) {
        const auto at = static_cast<std::size_t>(index);
        speedrun.winner_name.at(at) = row_name(index, name);
        // Times rise down the board, as in a ranking: 61.5, 68.75, 76 and so on.
        speedrun.winner_time.at(at) = 61.5F + 7.25F * static_cast<float>(index);
        endurance.winner_name.at(at) = row_name(index, name);
        // Falls from 9 by one a row and stays at 1 from index 8 on.
        endurance.winner_furthest.at(at) = std::max(9 - index, 1);
    }
    Explore_Manager::SPEEDRUN_ = std::vector{speedrun};
    Explore_Manager::FIRST_TO_FINISH_ = std::vector{endurance};
    FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.clear();
    FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.clear();
    FOCUS_main::PREVIOUS_GODS.clear();
    FOCUS_main::PREVIOUS_GODS_DAYS.clear();
    for (int index = 0; index < count; ++index) {
        // Now and then a competition has no endurance winner.
        FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.push_back(row_name(index, name));
        // Shifted by one row so that the two winners of a competition differ: index 0 has `name`
        // for the speedrun and "Kim 2" for endurance. Indexes 2, 7 and 12 stay empty.
        FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.push_back(index % 5 == 2 ? std::string() : row_name(index + 1, name));
        FOCUS_main::PREVIOUS_GODS.push_back(row_name(index, name));
        // Gives 1, 4, 7, 10, 2 for the first five, and stays within 1 to 11.
        FOCUS_main::PREVIOUS_GODS_DAYS.push_back(1 + index * 3 % 11);
    }
    // The competition runs for two days and a bit more.
    SaveDataManager::OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED = unix_milliseconds_now() + 2LL * 86400 * 1000 + 5025000;
    // One hour ahead in milliseconds, well before the end of the competition set above.
    SaveDataManager::OLYMPUS_TIMECODE_NEXT_UPDATE = unix_milliseconds_now() + 3600 * 1000;
}

} // namespace

void open_competition_page(Request& request) {
    const Page page = named_page(pages, request.word(), "competition page");
    const int count = request.count();
    const std::string rest = request.rest();
    fill_boards(count, rest.empty() ? std::string("Runner") : rest);
    using Create_Main_Menu::MenuType;
    turn_wheel_to(MenuType::competitions, page);
    if (Create_Main_Menu::menu_type == MenuType::title) {
        if (auto* transitions = Transition_Manager::Instance()) {
            transitions->transition_started(static_cast<int>(MenuType::competitions));
            transitions->go_to_menu_from_title();
        }
    } else if (auto* menu = Main_menu::find()) {
        menu->refresh_page(true);
    }
    request.player.frames();
    // The rows on each board, which can be fewer than the count asked for; the past lists are not
    // cut.
    request.answer["rows"] = std::min(count, CompetitionRecord::row_count);
}

} // namespace zuv::drive
