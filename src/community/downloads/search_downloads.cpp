/*
 * Runs two community downloads over one network operation, a search for levels and a fetch of one
 * level's scores, and turns each answer into a pop-up. A download writes part of the shared search
 * state, then starts the operation; its success handler parses the answer into a level family and
 * reads shared state again to choose what to open. The caller must have set the rest beforehand,
 * such as `level_leaderboard_type`. Since that state is read when the answer arrives, a change
 * made while the operation runs changes what is shown.
 */
#include "community/details/level_details.h"
#include "community/downloads/explore_manager.h"
#include "community/lists/level_lists.h"
#include "community/lists/search_settings.h"
#include "community/search/search_page.h"
#include "core/status/community_search.h"
#include "core/status/open_menu.h"
#include "engine/unconnected.h"
#include "online/dispatcher/network_prompt.h"
#include "online/parsers/parsers.h"
#include "popups/messages/notifications.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::Explore_Manager {
namespace {

using POP_UP_generic::Message;
using OP = NETWORK_OPERATIONS;

void no_results() {
    POP_UP_generic::notifications("!", Text_Data::EXPLORE_no_results, Message::error, 0);
}

// Needs a real first record, so the caller leaves before this on zero results. Types other than 1
// and 2 give an empty title.
std::string results_title(const LevelRecord& first) {
    if (current_EXPLORE_search_type == 1) {
        if (MENUS::current_menu_sub == MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS) {
            return GameServiceManager::playerName;
        }
        if (MENUS::current_menu_sub == MENUS::CURRENT_SUB::EXPLORE_PROMOTED) {
            return std::string(Text_Data::POPUPS_select_level_to_promote);
        }
        return first.levelName;
    }
    if (current_EXPLORE_search_type == 2) {
        return first.creatorName;
    }
    return {};
}

// Reads the front of the scores list unchecked: both callers test `has_record` first.
void set_up_level_leaderboard_info() {
    spdlog::info("setting up level leaderboard info");
    const LevelRecord& first = levels(LevelFamily::SCORES)->front();
    level_details::store_players_lists(first);
    SaveDataManager::REACTION_MODE = first.reaction_mode;
}

void clear_level_leaderboard_info() {
    SaveDataManager::CURRENT_PLAYERS_COMPLETED.clear();
    SaveDataManager::CURRENT_PLAYERS_LIKED.clear();
    SaveDataManager::CURRENT_PLAYERS_TIME.clear();
    SaveDataManager::CURRENT_PLAYERS_TAPS.clear();
    SaveDataManager::CURRENT_PLAYERS_REACTIONS.clear();
    SaveDataManager::REACTION_MODE = 0;
}

void update_search_levels_ALL_data() {
    // An answer that cannot be read found nothing: the results of the search before are not this one's.
    if (!GameServiceManager::GetDataFromDataSet(LevelFamily::SEARCHED)) {
        levels(LevelFamily::SEARCHED) = std::vector<LevelRecord>{};
    }
    const LevelList& found = levels(LevelFamily::SEARCHED);
    // Set before the early return, so a search that finds nothing also brings the count back to 0.
    number_searched_levels = found ? static_cast<int>(found->size()) : 0;
    if (number_searched_levels == 0) {
        no_results();
        spdlog::info("no results here");
        return;
    }
    // With another type the results are only stored and counted, and no pop-up opens.
    if (search_ALL_type == 1) {
        POP_UP_generic::create_SEARCH_popup(results_title(found->front()), false);
    }
}

void update_search_level_leaderboard_scores() {
    // Nor are the players of the level before this one's.
    if (!GameServiceManager::GetDataFromDataSet(LevelFamily::SCORES)) {
        levels(LevelFamily::SCORES) = std::vector<LevelRecord>{};
    }
    const LevelList& scores = levels(LevelFamily::SCORES);
    const bool has_record = scores && !scores->empty();
    // The two types differ on an empty answer: 1 shows the notice and opens nothing, while 2 opens
    // the details all the same, with its player lists emptied.
    if (level_leaderboard_type == 1) {
        if (!has_record) {
            no_results();
            return;
        }
        set_up_level_leaderboard_info();
        POP_UP_generic::level_leaderboard(1, SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    } else if (level_leaderboard_type == 2) {
        if (has_record) {
            set_up_level_leaderboard_info();
        } else {
            // The lists the store holds are of the level shown before: without a record nobody is listed.
            clear_level_leaderboard_info();
        }
        POP_UP_generic::my_level_details();
    }
}

} // namespace

void download_SEARCH_ALL_info(const std::string& this_title, int type) {
    POP_UP_generic::EXPLORE_SEARCH_TITLE = this_title;
    // Must be set before the operation starts, because the success handler decides by it whether
    // to open the pop-up.
    search_ALL_type = type;
    NetworkPrompt::AttemptNetworkOperation(OP::DOWNLOAD_SEARCH_ALL, update_search_levels_ALL_data,
                                           [] { spdlog::info("Download SEARCH ALL Failed"); });
}

void download_SEARCH_level_scores(const std::string& this_title) {
    spdlog::info("start downloading level leaderboard scores : {} type : {}", this_title, level_leaderboard_type);
    current_search_type = 10;
    // The upload id serves as the search term, so the wanted level must already be the current
    // online one when this is called.
    current_search_TERM = SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID;
    NetworkPrompt::AttemptNetworkOperation(
        OP::DOWNLOAD_SEARCH_ALL,
        [] {
            spdlog::info("Download SEARCH level leaderboard Complete");
            update_search_level_leaderboard_scores();
        },
        [] { spdlog::info("Download SEARCH level scores Failed"); });
}

} // namespace zuv::Explore_Manager
