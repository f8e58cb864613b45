/*
 * Reports the cloud save's standing and makes community results for it to carry. Both commands
 * work on the same SaveDataManager lists, so the counts that the first one answers show what the
 * second one has recorded.
 */
#include "drive/cloud_commands.h"

#include "online/cloud/cloud_save.h"
#include "state/store/cloud_save.h"
#include "state/store/currencies.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zuv::drive {

void describe_cloud(Request& request) {
    request.end();
    using namespace SaveDataManager;
    request.answer["checks_complete"] = CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE;
    request.answer["uploading"] = CLOUD_SAVE::UPLOAD_ALL_DATA;
    request.answer["activated"] = CLOUD_SAVE::CLOUD_SAVE_ACTIVATED;
    request.answer["cloud_increment"] = CLOUD_SAVE::current_online_cloud_save_increment;
    request.answer["local_increment"] = CLOUD_SAVE_increment_of_last_upload_local;
    request.answer["community_levels"] = online_levels_played.size();
    request.answer["taps_solutions"] = online_taps_solutions_unlocked.size();
    request.answer["time_solutions"] = online_time_solutions_unlocked.size();
    request.answer["bits"] = GetCurrencyCollected();
}

void record_community_results(Request& request) {
    const int count = request.count();
    request.end();
    using namespace SaveDataManager;
    // Numbering goes on from the number of levels held, so that a repeated call makes new ids:
    // with 20 held and a count of 5 it records played-20 to played-24.
    const int first = static_cast<int>(online_levels_played.size());
    for (int level = first; level < first + count; ++level) {
        const std::string id = "played-" + std::to_string(level);
        // The figures follow from the number alone, so a run can be repeated: level 12 gives true,
        // 15, 5.5 and 0.
        save_levels(PlayedList::community, id, true, level % 2 == 0, 10 + level % 7, 5.5F + level % 3, level % 2,
                    CLOUD_SAVE_increment_of_last_upload_local);
        if (level % 10 == 0) {
            add_online_taps_solutions_unlocked_to_list(id);
        }
    }
    // Saved once, after the whole batch.
    Save_offline_level_progress();
    request.player.frames();
}

} // namespace zuv::drive
