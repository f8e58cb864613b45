/*
 * Starts the community downloads and turns their answers into lists, counters and menu changes.
 * The full download parses every explore family, then runs the same handlers for creators and my
 * own record that the single requests use, and only then leaves the title. Following by name takes
 * two requests: the creator check sends the follow if it may, then downloads the followed names
 * again. add_follower_type links these steps: above 0 it marks a follow already counted, which a
 * refusal has to take back.
 */
#include "community/downloads/explore_manager.h"
#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "community/play/creator_quality.h"
#include "core/status/open_menu.h"
#include "menu/main_menu.h"
#include "menu/page_maps.h"
#include "online/actions/following.h"
#include "online/actions/level_actions.h"
#include "online/dispatcher/network_prompt.h"
#include "online/parsers/parsers.h"
#include "popups/messages/notifications.h"
#include "popups/text_entry/text_entry.h"
#include "state/build_settings.h"
#include "state/files/save_files.h"
#include "state/store/community.h"
#include "state/store/statistics.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace zuv::Explore_Manager {
namespace {

using protocol::ONLINE_LEVEL_MODE;
using OP = NETWORK_OPERATIONS;

constexpr LevelFamily explore_families[] = {
    LevelFamily::NEW,         LevelFamily::TREND,   LevelFamily::TOP,      LevelFamily::PROMOTED,
    LevelFamily::TOP_auto,    LevelFamily::TOP_med, LevelFamily::TOP_hard, LevelFamily::TOP_harder,
    LevelFamily::TOP_extreme, LevelFamily::NEW_PRO,
};

// A missing address leaves the second line empty instead of failing; find() also avoids adding an
// entry to the map.
std::string support_details() {
    const auto address = build_settings.addresses.find("support_mail");
    return fmt::format("{}\n{}", Text_Data::SETUP_contact_support,
                       address == build_settings.addresses.end() ? "" : address->second);
}

void top_players_success() {
    GameServiceManager::GetDataFromDataSet_TOP_PLAYERS();
}

void top_creators_success() {
    GameServiceManager::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::TOP_CREATORS);
}

// Runs both in the full download and after a request for the followed names alone. The follow page
// is refreshed only while the explore menu is open, but on_follow_pressed is called in either
// case.
void following_creators_success() {
    GameServiceManager::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::FOLLOWING);
    if (Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::explore) {
        if (Main_menu* menu = Main_menu::find()) {
            menu->refresh_this_paddle(MENUS::get_explore_menu_paddle_num(MENUS::CURRENT_SUB::EXPLORE_FOLLOW), false);
        }
    }
    GameServiceManager::on_follow_pressed(POP_UP_generic::add_follower_type);
}

void my_player_info_success() {
    // The handlers read the one record; without it the stored counters stay as they were.
    if (!GameServiceManager::GetDataFromDataSet_MY_PLAYER_INFO() || MY_->empty()) {
        return;
    }
    // Only the first record is used; the check above has made sure that there is one.
    const MyPlayerRecord& me = MY_->front();
    SaveDataManager::CURRENT_FOLLOWERS = me.followers;
    calculate_likes();
    SaveDataManager::set_num_followers(static_cast<int>(me.followers.size()));
    SaveDataManager::set_num_number_one_top_levels(me.num_top_levels);
    SaveDataManager::set_num_speedrun_wins(me.num_speedrun_wins);
    SaveDataManager::set_num_endurance_wins(me.num_endurance_wins);
    SaveDataManager::set_num_days_goo(me.num_days_goo);
    SaveDataManager::set_num_ult_completed(me.completed.ultimate_completed);
    SaveDataManager::set_num_extreme_completed(me.completed.harder_completed);
    // A blocked account only brings up the support message here: the counters set above are kept
    // and saved all the same.
    if (me.blocked_acount) {
        spdlog::info("account blocked");
        POP_UP_generic::notifications("!", support_details(), POP_UP_generic::Message::contact_support, 0);
    }
    // Saved once, after all the setters, so that the file holds the whole new set of counters.
    SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
}

void LoadGameServiceData() {
    for (const LevelFamily family : explore_families) {
        GameServiceManager::GetDataFromDataSet(family);
    }
    top_players_success();
    top_creators_success();
    // Has to precede following_creators_success, which passes it to on_follow_pressed; a value
    // left by an earlier follow would otherwise be handed on with this load.
    POP_UP_generic::add_follower_type = -1;
    following_creators_success();
    my_player_info_success();
    // Needed again, because my_player_info_success returns before its own call when no record has
    // arrived.
    calculate_likes();
    if (Transition_Manager* transitions = Transition_Manager::find()) {
        transitions->go_to_menu_from_title();
    }
    GameServiceManager::get_online_level_numbers(on_level_number_received);
}

void on_explore_download_success() {
    // Released before the menu moves on, so that the explore page that move builds already holds its entries.
    load_explore_buttons = 1;
    LoadGameServiceData();
}

void check_creator_exists_complete() {
    // The found creator is kept apart: the followed list and its slots stay as they were, found or not.
    // A creator without a name is nobody to follow. Not found, the follow that was counted at the press is taken
    // back.
    if (!GameServiceManager::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS) ||
        CHECKED_CREATOR_->empty() || CHECKED_CREATOR_->front().player_name.empty()) {
        // Takes the count back only if a follow was counted. Resetting to -1 first means the same
        // follow cannot be taken back twice.
        if (POP_UP_generic::add_follower_type > 0) {
            POP_UP_generic::add_follower_type = -1;
            SaveDataManager::num_friends_added_add_one(-1);
        }
        POP_UP_generic::search_for_a_different_friend();
        return;
    }
    // A copy, so that the name stays valid whatever the follow and the new download do to the
    // checked record.
    const std::string found = CHECKED_CREATOR_->front().player_name;
    // Under the service's spelling the creator may be followed already, or the slots may all be taken by now: such a
    // follow is neither sent nor counted.
    const bool already = GameServiceManager::check_following(found);
    if (already) {
        POP_UP_generic::notifications("", found, POP_UP_generic::Message::done, 1);
    }
    // When the creator is followed already, the || stops before a second follow is sent. With
    // add_follower_type at 1, an already followed creator or a refused follow sets it to -1 and
    // lowers the count by one; an accepted follow leaves both alone.
    if ((already || !GameServiceManager::follow_creator_with_follow_button(found, following_save_creator_index)) &&
        POP_UP_generic::add_follower_type > 0) {
        POP_UP_generic::add_follower_type = -1;
        SaveDataManager::num_friends_added_add_one(-1);
    }
    // Reached even when no follow was sent, so the followed names are downloaded anew in each of
    // these cases.
    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = found;
    get_following_creators();
}

void log_failure(const char* line) {
    // The line is passed as an argument and not as the format, so braces in it would be printed as
    // they are.
    spdlog::info("{}", line);
}

} // namespace

// On failure only a line is logged: the explore buttons are not released and the move to the menu
// is not made from here.
void download_explore_level_info() {
    NetworkPrompt::AttemptNetworkOperation(OP::DOWNLOAD_ALL_LEVELS, on_explore_download_success,
                                           [] { log_failure("Explore level info failed to download"); });
}

void get_my_player_info() {
    NetworkPrompt::AttemptNetworkOperation(OP::DOWNLOAD_MY_PLAYER_INFO, my_player_info_success, [] {
        log_failure("my_player_info INFO FAILED XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
    });
}

// A found creator leads straight on to a second request, for the followed names. If this first one
// fails, nothing here takes back a follow already counted; the failure is only logged.
void check_creator_exists() {
    NetworkPrompt::AttemptNetworkOperation(OP::CHECK_CREATOR_EXISTS, check_creator_exists_complete,
                                           [] { log_failure("creator exists failed"); });
}

void get_following_creators() {
    NetworkPrompt::AttemptNetworkOperation(OP::DOWNLOAD_FOLLOWING_NAMES, following_creators_success,
                                           [] { log_failure("FOLLOWING CREATORS INFO FAILED"); });
}

} // namespace zuv::Explore_Manager
