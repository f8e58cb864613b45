/*
 * Handles the two outcomes of a level download: the text is stored as the current level and handed
 * to the active competition run, or the run is cancelled and the player is told why.
 */
#include "community/play/competition_files.h"
#include "core/status/play_modes.h"
#include "online/dispatcher/network_prompt.h"
#include "online/dispatcher/operation.h"
#include "online/files/level_files.h"
#include "popups/messages/notifications.h"
#include "state/store/current_online_level.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::NetworkPrompt {

// The level text is stored and collated before the attempt completes, so whatever completion sets
// off finds it in place. The two run flags are tested independently.
void OnDownloadComplete(const OperationPtr& operation, const std::string& downloadText) {
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY = downloadText;
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        FOCUS_speedrun::collate_speedrun_level_binaries(downloadText);
    }
    if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
        FOCUS_first_to_finish::collate_endurance_level_binaries(downloadText);
    }
    complete(operation);
    // Set on this path only; a failed download leaves the flag as it was.
    level_download_completed = true;
}

void OnDownloadFailed(const OperationPtr& operation, const std::string& error) {
    spdlog::error("the level could not be downloaded: {}", error);
    // A run whose level did not come is no longer under way.
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
    FOCUS_main::FOCUS_sequential_active = false;
    // Ends the attempt without a message of its own, as the branches below choose one by comparing
    // the whole error text. The run flags are cleared first, so anything this sets off sees no run
    // under way.
    given_up(operation);
    if (error == "Malformed URL") {
        POP_UP_generic::notifications("!", Text_Data::EXPLORE_level_deleted, POP_UP_generic::Message::error, 0);
    } else if (error == GameServiceManager::not_a_level_error) {
        // The same file would come again: a retry cannot help.
        POP_UP_generic::notifications("!", Text_Data::SETUP_downloading_failed, POP_UP_generic::Message::error, 0);
    } else {
        ShowNetworkIssueScreen();
    }
}

} // namespace zuv::NetworkPrompt
