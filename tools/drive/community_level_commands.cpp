/*
 * Fetches a community level and gives the edited level's text. A fetch may end after its command
 * has answered, so its outcome is kept between commands and a call without an id reads it.
 */
#include "drive/community_level_commands.h"

#include "core/level/level_array.h"
#include "editor/level_options.h"
#include "online/dispatcher/network_prompt.h"
#include "state/store/current_online_level.h"

#include <nlohmann/json.hpp>

namespace zuv::drive {
namespace {

// Lives until the program ends, so the callbacks, which capture nothing, can still write to it
// later. Empty until the first fetch.
std::string& download_outcome() {
    static std::string outcome;
    return outcome;
}

} // namespace

void download_community_level(Request& request) {
    const std::string upload_id = request.rest();
    if (!upload_id.empty()) {
        // Set before the operation starts, so that a callback run at once is not overwritten.
        download_outcome() = "waiting";
        SaveDataManager::CURRENT_ONLINE_LEVEL_KEY.clear();
        NetworkPrompt::AttemptNetworkOperation(
            NETWORK_OPERATIONS::DOWNLOAD_LEVEL, [] { download_outcome() = "succeeded"; },
            [] { download_outcome() = "failed"; }, {.text = upload_id});
        request.player.frames();
    }
    request.answer["outcome"] = download_outcome();
    request.answer["text"] = SaveDataManager::CURRENT_ONLINE_LEVEL_KEY;
}

void describe_level_text(Request& request) {
    request.end();
    const IndividualUserGeneratedLevelEntry level = LevelEditorLevelGenerator::GetCurrentLevel();
    request.answer["name"] = level.levelName;
    request.answer["text"] = write_level_text(level.levelArray);
}

} // namespace zuv::drive
