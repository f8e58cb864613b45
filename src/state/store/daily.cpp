/*
 * Keeps the state of the daily challenge, its two streaks and the days on which it was last
 * completed and last reset. Completing a challenge lengthens both streaks and stamps the day; the
 * day counts that decide about a new challenge or a broken streak are measured from these stamps.
 */
#include "state/store/daily.h"

#include "state/store/changes.h"

#include <spdlog/spdlog.h>

namespace zuv::SaveDataManager {

namespace {

int whole_days_since(StoredTime then) {
    return saturate(then.elapsed() / std::chrono::days(1));
}

} // namespace

void set_daily_world_and_level(int world, int level, int challenge_option) {
    current_daily_world = world;
    current_daily_level = level;
    current_daily_challenge_option = challenge_option;
}

void set_daily_active_status(int state) {
    set_and_mark(DAILY_challenge_active, state);
    spdlog::info("set_daily_active_status = {}", state);
}

void daily_challenge_complete(int state) {
    set_and_mark(DAILY_challenge_complete, state);
    if (state == 1) {
        // Nothing here remembers an earlier call, so state 1 belongs to one call per completed
        // challenge: a second one would lengthen both streaks again.
        set_dailys_in_a_row();
    }
}

void set_dailys_in_a_row() {
    add_and_mark(STATS_num_dailys_in_a_row);
    add_and_mark(STATS_num_dailys_in_a_row_TOTAL);
    set_daily_last_completed_to_today();
}

void reset_dailys_in_a_row() {
    set_and_mark(STATS_num_dailys_in_a_row, 0);
    // Without this stamp the missed days would still be counted at the next check, and the streak
    // would be reset again.
    set_daily_last_completed_to_today();
}

void reset_dailys_in_a_row_TOTAL() {
    set_and_mark(STATS_num_dailys_in_a_row_TOTAL, 0);
}

void set_daily_last_completed_to_today() {
    set_and_mark(DAILY_last_time_completed, StoredTime::today());
}

int get_days_since_last_completed() {
    return whole_days_since(DAILY_last_time_completed);
}

int get_days_since_last_reset() {
    // The days are read before the stamp moves, because afterwards the answer would be 0. The
    // caller has to act on the result at once.
    const int days = whole_days_since(DAILY_last_time_reset);
    if (days > 0) {
        set_and_mark(DAILY_last_time_reset, StoredTime::today());
    }
    return days;
}

} // namespace zuv::SaveDataManager
