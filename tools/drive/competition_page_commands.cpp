#include "drive/competition_page_commands.h"

#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "core/status/open_menu.h"
#include "menu/main_menu.h"
#include "menu/menu_pages.h"
#include "menu/page_maps.h"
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

struct Shown {
    std::string_view word;
    Page page;
};
constexpr std::array pages{
    Shown{"speedrun", Page::FOCUS_SPEEDRUN},
    Shown{"speedrun-practice", Page::FOCUS_SPEEDRUN_PRACTICE},
    Shown{"endurance", Page::FOCUS_FIRST_TO_FINISH},
    Shown{"endurance-practice", Page::FOCUS_FIRST_TO_FINISH_PRACTICE},
    Shown{"collection", Page::FOCUS_COLLECTIONS},
    Shown{"winners", Page::FOCUS_PREVIOUS_WINNERS},
    Shown{"buy-title", Page::FOCUS_BUY_GOD_OF_OLYMPUS},
    Shown{"title", Page::FOCUS_CURRENT_GOD_OF_OLYMPUS},
    Shown{"past-titles", Page::FOCUS_PREVIOUS_GOD_OF_OLYMPUS},
    Shown{"blessed", Page::FOCUS_TOUCH_OF_GOD},
};

/// Every other row is named `name`; the fourth is the player's, when the player has a name.
std::string row_name(int index, const std::string& name) {
    if (index == 3 && !GameServiceManager::playerName.empty()) {
        return GameServiceManager::playerName;
    }
    return index % 2 == 0 ? name : fmt::format("Kim {}", index + 1);
}

void fill_boards(int count, const std::string& name) {
    CompetitionRecord speedrun{.NUM = 3};
    CompetitionRecord endurance{.NUM = 3};
    for (int index = 0; index < std::min(count, CompetitionRecord::row_count); ++index) {
        const auto at = static_cast<std::size_t>(index);
        speedrun.winner_name.at(at) = row_name(index, name);
        speedrun.winner_time.at(at) = 61.5F + 7.25F * static_cast<float>(index);
        endurance.winner_name.at(at) = row_name(index, name);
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
        FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.push_back(index % 5 == 2 ? std::string() : row_name(index + 1, name));
        FOCUS_main::PREVIOUS_GODS.push_back(row_name(index, name));
        FOCUS_main::PREVIOUS_GODS_DAYS.push_back(1 + index * 3 % 11);
    }
    // The competition runs for two days and a bit more.
    SaveDataManager::OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED = unix_milliseconds_now() + 2LL * 86400 * 1000 + 5025000;
    SaveDataManager::OLYMPUS_TIMECODE_NEXT_UPDATE = unix_milliseconds_now() + 3600 * 1000;
}

} // namespace

void open_competition_page(Request& request) {
    const std::string word = request.word();
    const auto* shown = std::ranges::find(pages, word, &Shown::word);
    if (shown == pages.end()) {
        throw std::runtime_error(fmt::format("there is no competition page '{}'", word));
    }
    const int count = request.count();
    const std::string rest = request.rest();
    fill_boards(count, rest.empty() ? std::string("Runner") : rest);
    using Create_Main_Menu::MenuType;
    const auto competitions = static_cast<std::size_t>(MenuType::competitions);
    for (int paddle = 0; paddle < menu_pages::page_count(MenuType::competitions); ++paddle) {
        if (MENUS::get_sub_menu_focus(paddle) == shown->page) {
            Rotate_main_menus::sub_menu_index.at(competitions) = paddle;
        }
    }
    if (Create_Main_Menu::menu_type == MenuType::title) {
        if (auto* transitions = Transition_Manager::Instance()) {
            transitions->transition_started(static_cast<int>(MenuType::competitions));
            transitions->go_to_menu_from_title();
        }
    } else if (auto* menu = Main_menu::find()) {
        menu->refresh_page(true);
    }
    request.player.frames();
    request.answer["rows"] = std::min(count, CompetitionRecord::row_count);
}

} // namespace zuv::drive
