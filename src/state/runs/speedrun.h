#pragma once

#include "state/store/competition.h"

#include <optional>
#include <string>

/// The six-level speedrun of the competition, and the practice of its levels one at a time. Times are seconds kept
/// to hundredths and never above 3599; 0 means none. Each operation that reads the clock over the level is given
/// the attempt's time.
namespace zuv::FOCUS_speedrun {

inline constexpr int level_count = 6;
/// What the ahead and behind comparisons let pass.
inline constexpr float float_fix = 0.001F;
/// A text with no time to show.
inline constexpr const char* no_time = "--:--:--";

/// The best time of each level from complete runs, and the best complete run.
inline SaveDataManager::SpeedrunTimes best_time_level_{};
inline float best_total_time_float = 0;
/// This run: each level's time, and the sum of the levels finished.
inline SaveDataManager::SpeedrunTimes best_time_level_TEMP_{};
inline float cumulative_time = 0;
/// Failed tries on the current level, from the run's second level on.
inline float this_level_cumulative_time = 0;
inline float this_level_total_time = 0;
/// The player's record on the practice level being played.
inline float time_record = 0;

/// Hundredths, halves to the even one, and at most an hour less a second.
float time_to_2_decimal_places(float time);

/// A new run: nothing finished yet.
void reset_best_times();
/// Takes the saved bests.
void get_best_level_times();
/// The new competition's: no bests at all.
void wipe_best_times();

/// At a reset of a run's level, and of a practice level.
void set_best_level_times_in_game(float timer);
void set_best_time_training(const std::string& level_id);

std::string A_get_current_time(float timer);
std::string B_get_best_time();
std::string C_get_cumulative_time_to_this_level(float timer);
std::string D_get_cumulative_best();
bool check_current_best_is_zero();
bool check_current_best_is_zero_PRACTICE();
bool check_total_best_is_zero();

/// -1 ahead of the level's best, 1 behind it, 0 even or without a best.
int compare_times_at_end_of_level(float timer);
/// The run so far against the sum of the bests of the same levels; 0 until a complete run exists.
int compare_TOTAL_times_at_end_of_level(float timer);
/// Practice: -1 ahead of the record, 1 behind it, 0 otherwise.
int compare_times_at_end_of_level_TRAINING(float timer);
/// While playing: the colour code 0 ahead and 1 behind; nothing while even or without a best.
std::optional<int> compare_times_during_level(float timer);
std::optional<int> compare_times_during_level_TRAINING(float timer);

/// A failed try counts towards the level's time, from the run's second level on.
void add_cumulative_for_just_this_level(float timer);
void reset_cumulative_for_just_this_level();

/// At the last level, before its time joins the run: whether the run beats the best total, which it then becomes.
bool E_check_if_best_time_total(float timer);
/// The level's time joins the run.
void F_update_cumulative_time(float timer);
/// At the end of a complete run: keeps the better level times and a better total.
void G_update_best_total_level_time();

} // namespace zuv::FOCUS_speedrun
