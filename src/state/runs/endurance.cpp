/*
 * Tracks the furthest level of the endurance run in memory and in the save data, which is written
 * only when a run gets further than the stored best.
 */
#include "state/runs/endurance.h"

#include "core/status/play_modes.h"
#include "engine/pending.h"
#include "state/store/competition.h"

#include <spdlog/spdlog.h>

namespace zuv::FOCUS_first_to_finish {

int get_furthest_level() {
    return furthest_level;
}

void get_furthest_marathon_level() {
    furthest_level = SaveDataManager::ENDURANCE_FURTHEST_LEVEL;
}

void wipe_furthest_level() {
    SaveDataManager::save_furthest_endurance_level(0);
    // Reads back the saved value, so the save has to come first.
    get_furthest_marathon_level();
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE = {};
}

void check_if_furthest_level_and_upload() {
    // Levels count from 0: completing level 3 gives 4 levels reached.
    const int reached = FOCUS_main::current_level_number + 1;
    if (furthest_level >= reached) {
        return;
    }
    furthest_level = reached;
    SaveDataManager::save_furthest_endurance_level(furthest_level);
    PENDING("send the furthest level to the endurance run's leaderboard");
    spdlog::info("FURTHEST = {}", furthest_level);
    FURTHEST_LEVEL_ACHIEVED = true;
}

} // namespace zuv::FOCUS_first_to_finish
