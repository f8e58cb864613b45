#include "online/files/maker_result.h"

#include "protocol/requests.h"
#include "state/runs/editor_best_plays.h"
#include "state/saturating.h"
#include "state/store/played_levels.h"

#include <spdlog/spdlog.h>

#include <map>
#include <set>

namespace zuv::GameServiceManager {
namespace {

/// Posts that have not been answered yet.
int posting = 0;
/// Answered posts whose message has not come.
std::map<std::string, MakerResult, std::less<>> posted;
/// Messages that came while posts were still unanswered.
std::set<std::string, std::less<>> announced;

void record(const std::string& upload_id, const MakerResult& result) {
    // Kept to hundredths, halves to even, as every time of a community level.
    const float time = static_cast<float>(to_hundredths(result.time)) / 100.0F;
    SaveDataManager::save_online_level_completed_first_time(PlayedList::community, upload_id, true, true, result.taps,
                                                            time, 0, 0);
}

} // namespace

MakerResult maker_result_now() {
    return {editor_best_plays::localBestTaps, editor_best_plays::localBestTime};
}

void upload_posting() {
    ++posting;
}

void upload_posted(const std::string& upload_id, const MakerResult& result) {
    posting = std::max(0, posting - 1);
    if (upload_id.empty()) {
        return;
    }
    if (announced.erase(upload_id) > 0) {
        record(upload_id, result);
    } else {
        posted.insert_or_assign(upload_id, result);
    }
}

void GetUploadMessage(const ScriptData& message_data) {
    const std::string upload_id = message_data.text(protocol::request::upload_id).value_or("");
    spdlog::info("level uploaded: {}", upload_id);
    if (const auto found = posted.find(upload_id); found != posted.end()) {
        record(upload_id, found->second);
        posted.erase(found);
    } else if (posting > 0 && !upload_id.empty()) {
        announced.insert(upload_id);
    } else {
        // An upload of an earlier run of the game: its play is no longer known, so no result is made up for it.
        spdlog::info("no upload of this run holds the level's play; its maker's result is not recorded");
    }
}

} // namespace zuv::GameServiceManager
