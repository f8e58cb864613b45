#include "online/files/maker_result.h"

#include "protocol/requests.h"
#include "state/runs/editor_best_plays.h"
#include "state/saturating.h"
#include "state/store/played_levels.h"

#include <spdlog/spdlog.h>

#include <optional>

namespace zuv::GameServiceManager {
namespace {

/// The play of the last upload that began its post and whose level is not recorded yet. It outlives a failed post:
/// the service may have stored the level although its answer was lost, and then only the message names it.
std::optional<MakerResult> unclaimed;

/// Once per level: a second record would pay its first-completion reward again.
void record(const std::string& upload_id, const MakerResult& result) {
    if (SaveDataManager::check_if_level_played_before(PlayedList::community, upload_id)) {
        return;
    }
    // Kept to hundredths, halves to even, as every time of a community level.
    const float time = static_cast<float>(to_hundredths(result.time)) / 100.0F;
    SaveDataManager::save_online_level_completed_first_time(PlayedList::community, upload_id, true, true, result.taps,
                                                            time, 0, 0);
}

} // namespace

MakerResult maker_result_now() {
    return {editor_best_plays::localBestTaps, editor_best_plays::localBestTime};
}

void upload_posting(const MakerResult& result) {
    unclaimed = result;
}

void upload_posted(const std::string& upload_id, const MakerResult& result) {
    unclaimed.reset();
    record(upload_id, result);
}

void GetUploadMessage(const ScriptData& message_data) {
    const std::string upload_id = message_data.text(protocol::request::upload_id).value_or("");
    spdlog::info("level uploaded: {}", upload_id);
    if (upload_id.empty() || SaveDataManager::check_if_level_played_before(PlayedList::community, upload_id)) {
        return;
    }
    if (!unclaimed) {
        // An upload of an earlier run of the game: its play is no longer known, so no result is made up for it.
        spdlog::info("no upload of this run holds the level's play; its maker's result is not recorded");
        return;
    }
    record(upload_id, *unclaimed);
    unclaimed.reset();
}

} // namespace zuv::GameServiceManager
