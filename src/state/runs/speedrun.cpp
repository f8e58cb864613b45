/*
 * Times a run level by level and compares it with the stored bests, both while playing and at the
 * end of a level. A level's time is its failed tries plus the current attempt, and finished levels
 * add up in cumulative_time. On the last level E_check_if_best_time_total comes first, then
 * F_update_cumulative_time, and G_update_best_total_level_time saves the result. Practice uses
 * time_record instead and leaves the run's sums alone.
 */
#include "state/runs/speedrun.h"

#include "core/status/play_modes.h"
#include "engine/pending.h"
#include "state/play_time.h"
#include "state/store/played_levels.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zuv::FOCUS_speedrun {
namespace {

constexpr float longest = 3599;

// The clamp keeps the index inside the arrays of times, whatever level number is current.
std::size_t current() {
    return static_cast<std::size_t>(std::clamp(FOCUS_main::current_level_number, 0, level_count - 1));
}

/// This level's time so far: its failed tries and the attempt.
float this_level(float timer) {
    // The attempt is not added to the failed tries here, so calling this again with a later timer
    // never counts time twice.
    this_level_total_time = time_to_2_decimal_places(this_level_cumulative_time + timer);
    return this_level_total_time;
}

// Without a best, which is 0, the answer is 0. With a best of 20.00, a time of 19.99 gives -1,
// 20.01 gives 1, and a difference within the tolerance gives 0.
int lead(float time, float best) {
    if (best > 0 && time < best - float_fix) {
        return -1;
    }
    return best > 0 && time > best + float_fix ? 1 : 0;
}

} // namespace

float time_to_2_decimal_places(float time) {
    return std::min(play_time::rounded(time), longest);
}

// Leaves the failed tries of the current level alone; reset_cumulative_for_just_this_level clears
// those.
void reset_best_times() {
    cumulative_time = 0;
    best_time_level_TEMP_ = {};
}

void get_best_level_times() {
    best_time_level_ = SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES;
    best_total_time_float = SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME;
}

void wipe_best_times() {
    spdlog::info("WIPING SPEEDRUN TIMES!!! !!!!! and resetting cumulative time");
    best_time_level_ = {};
    best_time_level_TEMP_ = {};
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
    SaveDataManager::save_best_speedrun_level_times(best_time_level_);
    SaveDataManager::save_best_speedrun_total_time(0);
    reset_best_times();
    // Runs after both saves, because it replaces the bests in memory with the saved ones.
    get_best_level_times();
}

void set_best_level_times_in_game(float timer) {
    this_level(timer);
}

void set_best_time_training(const std::string& level_id) {
    using namespace SaveDataManager;
    const int index = get_level_index(PlayedList::competition, level_id);
    // A level that is not in the competition list has no record, which 0 stands for.
    time_record = index >= 0 ? get_online_level_data(PlayedList::competition, index).time_best_score : 0;
}

std::string A_get_current_time(float timer) {
    return play_time::text(this_level(timer));
}

std::string B_get_best_time() {
    const bool practice = !FOCUS_main::FOCUS_sequential_active;
    const float best = practice ? time_record : best_time_level_[current()];
    return best > 0 ? play_time::text(best) : no_time;
}

std::string C_get_cumulative_time_to_this_level(float timer) {
    return play_time::text(cumulative_time + this_level(timer));
}

std::string D_get_cumulative_best() {
    return best_total_time_float > 0 ? play_time::text(best_total_time_float) : no_time;
}

bool check_current_best_is_zero() {
    return !(best_time_level_[current()] > 0);
}

bool check_current_best_is_zero_PRACTICE() {
    return !(time_record > 0);
}

bool check_total_best_is_zero() {
    return !(best_total_time_float > 0);
}

int compare_times_at_end_of_level(float timer) {
    return lead(this_level(timer), best_time_level_[current()]);
}

int compare_TOTAL_times_at_end_of_level(float timer) {
    const float so_far = cumulative_time + this_level(timer);
    // The sum includes the current level: at level number 2 it adds the bests of levels 0, 1 and
    // 2, matching what so_far covers.
    const float bests = std::accumulate(best_time_level_.begin(), best_time_level_.begin() + current() + 1, 0.0F);
    if (!(best_total_time_float > 0)) {
        return 0;
    }
    if (so_far < bests - float_fix) {
        return -1;
    }
    return so_far > bests + float_fix ? 1 : 0;
}

// Practice compares the plain attempt, and without the tolerance.
int compare_times_at_end_of_level_TRAINING(float timer) {
    const float time = time_to_2_decimal_places(timer);
    if (time > time_record && time_record > 0) {
        return 1;
    }
    return time < time_record && time_record > 0 ? -1 : 0;
}

std::optional<int> compare_times_during_level(float timer) {
    const int now = lead(this_level(timer), best_time_level_[current()]);
    return now == 0 ? std::nullopt : std::optional(now < 0 ? 0 : 1);
}

std::optional<int> compare_times_during_level_TRAINING(float timer) {
    const int now = lead(time_to_2_decimal_places(timer), time_record);
    return now == 0 ? std::nullopt : std::optional(now < 0 ? 0 : 1);
}

void add_cumulative_for_just_this_level(float timer) {
    // On the first level a failed try adds nothing, so its time is that of the attempt alone.
    if (FOCUS_main::current_level_number > 0) {
        this_level_cumulative_time = std::min(this_level_cumulative_time + timer, longest);
    }
}

void reset_cumulative_for_just_this_level() {
    this_level_cumulative_time = 0;
}

bool E_check_if_best_time_total(float timer) {
    const float level = this_level(timer);
    // The level's time is added here, so cumulative_time must not hold it yet; after
    // F_update_cumulative_time it would count twice.
    const float total = level + cumulative_time;
    // Compares whole hundredths: 80.50 against 80.75 is 8050 against 8075, which is better.
    const bool better = std::floor(100 * total) < std::floor(100 * best_total_time_float);
    if (cumulative_time > 0 && (better || best_total_time_float == 0)) {
        best_total_time_float = total;
        return true;
    }
    return false;
}

void F_update_cumulative_time(float timer) {
    const float level = this_level(timer);
    float& kept = best_time_level_TEMP_[current()];
    if (level < kept || kept == 0) {
        kept = level;
    }
    // The failed tries stay as they are, so they must be reset before the next level or they would
    // be counted there as well.
    cumulative_time += level;
}

void G_update_best_total_level_time() {
    for (std::size_t level = 0; level < best_time_level_.size(); ++level) {
        // A best of 0 means none and takes the run's time. The run has to be complete, since a
        // level still at 0 would count as faster than its best.
        if (best_time_level_TEMP_[level] < best_time_level_[level] || best_time_level_[level] == 0) {
            best_time_level_[level] = best_time_level_TEMP_[level];
        }
    }
    SaveDataManager::save_best_speedrun_level_times(best_time_level_);
    // E_check_if_best_time_total changes the best total only in memory, so the saved total is
    // still the old one to beat.
    const float saved = SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME;
    if (best_total_time_float < saved || saved == 0) {
        spdlog::info("NEW BEST TIME!!! !!! !!! !!! ");
        SaveDataManager::save_best_speedrun_total_time(best_total_time_float);
        PENDING("send the new best total to the speedrun's leaderboard");
    }
}

} // namespace zuv::FOCUS_speedrun
