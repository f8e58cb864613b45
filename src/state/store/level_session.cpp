/*
 * Counts what happens while levels are played and later moves the counts into the saved
 * statistics. The small counting functions fill the session counters during play, and
 * `UPDATE_GAME_STATS_AFTER_LEVEL` empties four of them into the totals.
 */
#include "state/store/level_session.h"

#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/status/play_modes.h"
#include "state/store/changes.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace zuv::SaveDataManager {
namespace {

void count_in_session(int& count, int by) {
    // While levels are being verified the session counters stand still, so those plays add nothing
    // to the statistics.
    if (!GlobalSettings::VERIFYING_LEVELS) {
        add_saturating(count, by);
    }
}

} // namespace

void player_died_add_one_this_level_session() {
    count_in_session(deaths_this_level_session, 1);
}

void update_time_played_this_level_session(float time_current_level) {
    // Time is rounded to an int on each call, so fractions of a second are not carried over to the
    // next.
    count_in_session(time_played_this_level_session, round_saturating(time_current_level));
}

void num_player_fell_off_screen_this_session_add_one() {
    count_in_session(times_fell_off_screen_this_session, 1);
}

void num_times_levels_started_this_session_add_one() {
    count_in_session(times_level_started_this_session, 1);
}

void num_jumps_in_current_level_add_one() {
    count_in_session(STATS_num_jumps_in_current_level, 1);
}

void UPDATE_GAME_STATS_AFTER_LEVEL() {
    player_deaths_save();
    update_time_played_in_total();
    save_num_times_started_this_level();
    save_num_player_fell_off_screen();
}

void player_deaths_save() {
    // `std::exchange` hands over the count and sets it to 0 in one step, so a second call adds
    // nothing twice.
    add_and_mark(STATS_num_player_died, std::exchange(deaths_this_level_session, 0));
}

void update_time_played_in_total() {
    add_and_mark(STATS_time_played_in_total, std::exchange(time_played_this_level_session, 0));
}

void save_num_times_started_this_level() {
    if (GameManager::GAME_MODE != GameManager::GAMEMODE::OFFLINE) {
        // Outside the offline mode the counter is left as it is, not cleared.
        return;
    }
    // The counter is emptied before the daily check, so starts made in a daily are dropped instead
    // of being credited to a built-in level later.
    const int starts = std::exchange(times_level_started_this_session, 0);
    // During a daily the current level is still the built-in one that was chosen last.
    if (!DAILY_challenges::daily_challenge_gamemode) {
        save_times_started(starts);
    }
}

void save_num_player_fell_off_screen() {
    add_and_mark(STATS_num_player_fell_off_screen, std::exchange(times_fell_off_screen_this_session, 0));
    spdlog::info("STATS_num_player_fell_off_screen = {}", STATS_num_player_fell_off_screen);
}

} // namespace zuv::SaveDataManager
