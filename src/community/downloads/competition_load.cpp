/*
 * Downloads the competition levels and, once they have arrived, parses the two competition records
 * and then the level families. The index check follows the parsing, and the screen moves on last.
 * The handler takes no arguments, so the caller's choice of what happens next reaches it through
 * focus_download_type.
 */
#include "community/downloads/explore_manager.h"
#include "community/lists/level_lists.h"
#include "community/lists/search_settings.h"
#include "competitions/state/competition_index.h"
#include "engine/unconnected.h"
#include "online/dispatcher/network_prompt.h"
#include "online/parsers/parsers.h"
#include "state/store/competition.h"
#include "ui/popups/stack.h"
#include "ui/screens/transitions.h"

#include <spdlog/spdlog.h>

namespace zuv::Explore_Manager {
namespace {

using protocol::ONLINE_LEVEL_MODE;

constexpr LevelFamily competition_families[] = {
    LevelFamily::SPEEDRUN,
    LevelFamily::FIRST_TO_FINISH,
    LevelFamily::COLLECTION,
    LevelFamily::TOUCHED,
};

void Load_FOCUS_Data() {
    GameServiceManager::GetDataFromDataSet_FOCUS(ONLINE_LEVEL_MODE::SPEEDRUN_DATA);
    GameServiceManager::GetDataFromDataSet_FOCUS(ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA);
    for (const LevelFamily family : competition_families) {
        GameServiceManager::GetDataFromDataSet(family);
    }
    // A new competition wipes the local progress once: afterwards the saved index equals the service's.
    FOCUS_main::check_competition_index();
    // 1 leaves the title screen for the menu, if the transitions exist, and 2 closes the open
    // pop-up. With any other value the data is loaded and the screen stays as it is.
    if (focus_download_type == 1) {
        if (Transition_Manager* transitions = Transition_Manager::find()) {
            transitions->go_to_menu_from_title();
        }
    } else if (focus_download_type == 2) {
        POP_UP_generic::close_pop_up();
    }
}

} // namespace

void download_focus_data(int index) {
    // Stored before the request, because the handler reads it when the answer arrives. A second
    // call made before then changes what the first answer does.
    focus_download_type = index;
    NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::DOWNLOAD_FOCUS_LEVELS, Load_FOCUS_Data,
                                           [] { spdlog::info("FOCUS level info failed to download"); });
}

} // namespace zuv::Explore_Manager
