/*
 * Keeps the clock of a speedrun and measures it against the saved bests, and records how far an
 * endurance run has come. Callers pass in the seconds of the running attempt; `level_times` holds
 * what earlier tries and won levels have cost, and `current_time` joins the two for the texts and
 * comparisons. When a level is won, the comparisons and `E_check_if_best_time_total` must run
 * before `F_update_cumulative_time`, which stores the attempt in `level_times`; after it the same
 * attempt would count twice. `G_update_best_total_level_time` then saves what the finished run has
 * improved.
 */
#include "state/store/competition_run.h"

#include "core/ports/mode_ports.h"
#include "core/status/play_modes.h"
#include "state/play_time.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zuv::FOCUS_main {

int get_current_level_num() {
    return current_level_number;
}

} // namespace zuv::FOCUS_main

namespace zuv::FOCUS_speedrun {
namespace {

constexpr float tolerance = 0.001F;

/// The level's place in the run's tables; the run has as many levels as they have places.
std::size_t level_place() {
    // The clamp keeps the index inside the tables: a number below 0 uses the first place, one past
    // the end the last.
    const int last = static_cast<int>(level_times.size()) - 1;
    return static_cast<std::size_t>(std::clamp(FOCUS_main::current_level_number, 0, last));
}

float best_level_time() {
    return SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES[level_place()];
}

} // namespace

void clear_run() {
    level_times = {};
    run_best_total = 0;
}

void reset_cumulative_for_just_this_level() {
    level_times[level_place()] = 0;
}

void add_cumulative_for_just_this_level(float attempt_seconds) {
    if (FOCUS_main::current_level_number < 1) {
        return;
    }
    float& level = level_times[level_place()];
    // The sum stops at the cap: 3590 seconds and a failed try of 20 give 3599, not 3610.
    level = std::min(level + attempt_seconds, longest_level_time);
}

float current_time(float attempt_seconds, bool practice) {
    // With 12.5 seconds of failed tries, an attempt of 30.25 reads 42.75 in a run and 30.25 in
    // practice.
    const float failed_tries = practice ? 0 : level_times[level_place()];
    return std::min(play_time::rounded(failed_tries + attempt_seconds), longest_level_time);
}

std::string A_get_current_time(float attempt_seconds, bool practice) {
    return play_time::text(current_time(attempt_seconds, practice));
}

std::string B_get_best_time(bool practice) {
    if (practice ? check_current_best_is_zero_PRACTICE() : check_current_best_is_zero()) {
        return std::string(no_time);
    }
    return play_time::text(practice ? practice_best_time : best_level_time());
}

float cumulative_time_to_this_level(float attempt_seconds) {
    // `before` is the end of the summed range, so the current level's place is left out here and
    // comes in through `current_time`, failed tries included. At place 2, with 10 and 20 seconds
    // before it, 5 of failed tries and an attempt of 30, the result is 10 + 20 + 35 = 65.
    const auto before = level_times.begin() + static_cast<std::ptrdiff_t>(level_place());
    return std::accumulate(level_times.begin(), before, 0.0F) + current_time(attempt_seconds);
}

std::string C_get_cumulative_time_to_this_level(float attempt_seconds) {
    return play_time::text(cumulative_time_to_this_level(attempt_seconds));
}

std::string D_get_cumulative_best() {
    return check_total_best_is_zero() ? std::string(no_time)
                                      : play_time::text(SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME);
}

bool check_current_best_is_zero() {
    return best_level_time() <= 0;
}

bool check_current_best_is_zero_PRACTICE() {
    return practice_best_time <= 0;
}

bool check_total_best_is_zero() {
    return SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME <= 0;
}

int compare_times_during_level(float attempt_seconds, bool practice) {
    if (practice ? check_current_best_is_zero_PRACTICE() : check_current_best_is_zero()) {
        return 2;
    }
    const float best = practice ? practice_best_time : best_level_time();
    const float time = current_time(attempt_seconds, practice);
    if (time < best - tolerance) {
        return 0;
    }
    return time > best + tolerance ? 1 : 2;
}

int compare_times_at_end_of_level(float attempt_seconds, bool practice) {
    if (practice ? check_current_best_is_zero_PRACTICE() : check_current_best_is_zero()) {
        return 0;
    }
    const float time = current_time(attempt_seconds, practice);
    if (practice) {
        // Practice compares exactly, without the tolerance that the run's times get below.
        return time < practice_best_time ? -1 : time > practice_best_time ? 1 : 2;
    }
    const float best = best_level_time();
    return time < best - tolerance ? -1 : time > best + tolerance ? 1 : 0;
}

int compare_TOTAL_times_at_end_of_level(float attempt_seconds) {
    if (SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME <= 0) {
        return 0;
    }
    const auto& bests = SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES;
    // The yardstick is the sum of the best level times up to and including this level, hence the +
    // 1. The saved best total serves above just to tell whether a complete run exists.
    const float best_so_far =
        std::accumulate(bests.begin(), bests.begin() + static_cast<std::ptrdiff_t>(level_place()) + 1, 0.0F);
    const float so_far = cumulative_time_to_this_level(attempt_seconds);
    if (so_far > best_so_far + tolerance) {
        return 1;
    }
    return so_far < best_so_far - tolerance ? -1 : 0;
}

bool E_check_if_best_time_total(float attempt_seconds) {
    const float total = cumulative_time_to_this_level(attempt_seconds);
    // What remains without this level is the time of the levels before it. If that is 0, no
    // earlier level has been timed and the total cannot stand for a whole run.
    const float before = total - current_time(attempt_seconds);
    const float best = SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME;
    // Both totals are cut to whole hundredths, so a gain that stays within the same hundredth does
    // not count: 100.25 against 100.5 compares 10025 with 10050 and wins.
    if (before > 0 && (std::floor(100 * total) < std::floor(100 * best) || best == 0)) {
        run_best_total = total;
        return true;
    }
    return false;
}

void F_update_cumulative_time(float attempt_seconds) {
    // This assigns rather than adds, because `current_time` already contains the failed tries
    // stored in this place.
    level_times[level_place()] = current_time(attempt_seconds);
}

void G_update_best_total_level_time() {
    SaveDataManager::SpeedrunTimes bests = SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES;
    for (std::size_t level = 0; level < bests.size(); ++level) {
        // A best of 0 means none yet and takes the run's time. The run must have a time for each
        // level by now, since a 0 in `level_times` would be less than a real best and replace it.
        if (level_times[level] < bests[level] || bests[level] == 0) {
            bests[level] = level_times[level];
        }
    }
    SaveDataManager::save_best_speedrun_level_times(bests);
    const float saved = SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME;
    // `run_best_total` is above 0 only if `E_check_if_best_time_total` accepted a total since
    // `clear_run`; it is checked once more against the saved one before it replaces it.
    if (run_best_total > 0 && (run_best_total < saved || saved == 0)) {
        spdlog::info("NEW BEST TIME!!! !!! !!! !!! ");
        SaveDataManager::save_best_speedrun_total_time(run_best_total);
        ports::competitions->best_total_reached(run_best_total);
    }
}

} // namespace zuv::FOCUS_speedrun

namespace zuv::FOCUS_first_to_finish {

int get_furthest_level() {
    return SaveDataManager::ENDURANCE_FURTHEST_LEVEL;
}

void check_if_furthest_level_and_upload() {
    // Level numbers start at 0, so winning level 2 means three levels completed. Equalling the
    // saved record returns early and leaves the flag as it was.
    const int reached = FOCUS_main::current_level_number + 1;
    if (get_furthest_level() >= reached) {
        return;
    }
    SaveDataManager::save_furthest_endurance_level(reached);
    ports::competitions->furthest_level_reached(reached);
    spdlog::info("FURTHEST = {}", reached);
    FURTHEST_LEVEL_ACHIEVED = true;
}

} // namespace zuv::FOCUS_first_to_finish
