#pragma once

#include "state/store/competition.h"

#include <string>
#include <vector>

// The competition run that is being played: what the pause pop-up and the clock over the level read of it. The
// runs themselves choose, start and end their levels; this is the state they keep while a level is played.

namespace zuv::FOCUS_main {

int get_current_level_num();

/// The winners of the past competitions, the latest last, as the competition's data lists them.
inline std::vector<std::string> PREVIOUS_WINNERS_SPEEDRUN;
inline std::vector<std::string> PREVIOUS_WINNERS_ENDURANCE;
/// The past title holders, the latest first, and the days that each held the title.
inline std::vector<std::string> PREVIOUS_GODS;
inline std::vector<int> PREVIOUS_GODS_DAYS;

} // namespace zuv::FOCUS_main

namespace zuv::FOCUS_speedrun {

inline constexpr int level_count = 6;
/// What a time that does not exist reads.
inline constexpr std::string_view no_time = "--:--:--";
/// No level of a run is counted above an hour.
inline constexpr float longest_level_time = 3599;
/// The longest total that a whole run can reach.
inline constexpr float longest_total_time = level_count * longest_level_time;

/// Seconds spent on each level of this run: failed tries, and the finished try once the level is won.
inline SaveDataManager::SpeedrunTimes level_times{};
/// The practice level's record; 0 while there is none.
inline float practice_best_time = 0;

/// A better total that this run has reached at its last level, for the run's end to keep; 0 for none.
inline float run_best_total = 0;

/// Starts the run's clock again: nothing counted yet.
void clear_run();
/// The run moves on to a level that has no time yet.
void reset_cumulative_for_just_this_level();
/// A try that ended without winning adds its time to the level's, from the run's second level on: the first level
/// may be tried again for free.
void add_cumulative_for_just_this_level(float attempt_seconds);

/// The level's time so far with this attempt, in whole hundredths and at most an hour. A practice level is timed
/// by its attempt alone: a run's failed tries belong to the run.
float current_time(float attempt_seconds, bool practice = false);
std::string A_get_current_time(float attempt_seconds, bool practice = false);
/// The level's best time, or the practice record on the practice page.
std::string B_get_best_time(bool practice = false);
/// The run's time up to and including this level.
float cumulative_time_to_this_level(float attempt_seconds);
std::string C_get_cumulative_time_to_this_level(float attempt_seconds);
std::string D_get_cumulative_best();
bool check_current_best_is_zero();
bool check_current_best_is_zero_PRACTICE();
bool check_total_best_is_zero();

/// During play: 0 while ahead of the level's best by more than a thousandth, 1 while as far behind it, and 2 (no
/// change) within a thousandth or when there is no best.
int compare_times_during_level(float attempt_seconds, bool practice = false);
/// At the level's end: -1 for a new best, 1 for a worse time, 0 otherwise or when there is no best. In practice an
/// equal time gives 2, which changes nothing.
int compare_times_at_end_of_level(float attempt_seconds, bool practice = false);
/// 1 when the run so far is more than a thousandth of a second behind the best level times up to this level, -1
/// when it is as far ahead of them, and 0 otherwise or while no best total exists.
int compare_TOTAL_times_at_end_of_level(float attempt_seconds);

/// At the last level, before its time joins the run: whether the run beats the best total by a hundredth, or is
/// the first complete run. Such a total is kept for the run's end.
bool E_check_if_best_time_total(float attempt_seconds);
/// The level is won: its time so far becomes its time in the run.
void F_update_cumulative_time(float attempt_seconds);
/// At the end of a complete run: each level's better time, and a better total, are saved.
void G_update_best_total_level_time();

} // namespace zuv::FOCUS_speedrun

namespace zuv::FOCUS_first_to_finish {

inline constexpr int level_count = 9;

/// This run has gone past the furthest level of the competition.
inline bool FURTHEST_LEVEL_ACHIEVED = false;

/// The most levels completed in a run of this competition.
int get_furthest_level();
/// After each won level of the run, before the run moves on: a level further than ever is saved.
void check_if_furthest_level_and_upload();

} // namespace zuv::FOCUS_first_to_finish
