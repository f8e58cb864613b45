/*
 * Changes or reports the player's progress: it unlocks a world, runs the achievement check, or
 * reads the daily challenge and its streaks. The first two run frames afterwards, while the report
 * only reads the stores.
 */
#include "drive/progress_commands.h"

#include "competitions/achievements/achievement_check.h"
#include "state/levels/worlds.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"
#include "state/store/unlocks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {

void unlock_world(Request& request) {
    const int world = request.count();
    request.end();
    // The request counts worlds from 1 and the store from 0, so world 1 is passed on as 0. The
    // check comes first, as a 0 would otherwise become -1.
    if (world < 1 || world > world_count) {
        throw std::runtime_error(fmt::format("the worlds are 1 to {}", world_count));
    }
    SaveDataManager::unlock_world_saved_data(world - 1);
    request.player.frames();
}

void check_achievements(Request& request) {
    request.end();
    // The result of the check goes into the answer before the frames run.
    request.answer["unlocked"] = ACHIEVEMENTS::check_achievements();
    request.player.frames();
}

void describe_daily(Request& request) {
    request.end();
    using namespace SaveDataManager;
    request.answer["active"] = DAILY_challenge_active;
    request.answer["complete"] = DAILY_challenge_complete;
    request.answer["streak"] = STATS_num_dailys_in_a_row;
    request.answer["streak_total"] = STATS_num_dailys_in_a_row_TOTAL;
    request.answer["bits"] = GetCurrencyCollected();
}

} // namespace zuv::drive
