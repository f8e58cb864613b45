/*
 * Groups plain integer goals by the prefix of their names, from easy to expert; as `inline
 * constexpr` values they share one definition across the program and also work in constant
 * expressions.
 */
#pragma once

/// What each achievement asks for.
namespace zuv::GlobalSettings {

// Goals stay separate constants even where their numbers agree, so changing one leaves the others
// alone.
inline constexpr int easy_jumps_target = 1200;
inline constexpr int easy_coins_target = 3000;
// An hour, as 60 * 60 seconds.
inline constexpr int easy_play_time_total_secs_target = 3600;

inline constexpr int medium_taps_over_target = 100;
inline constexpr int medium_perfect_taps_target = 20;
inline constexpr int medium_perfect_time_target = 20;
inline constexpr int medium_likes_target = 10;
inline constexpr int medium_player_deaths_target = 100;
inline constexpr int medium_likes_given_target = 100;
// Five hours: 5 * 3600 seconds.
inline constexpr int medium_play_time_total_secs_target = 18000;
inline constexpr int medium_solutions_watched_target = 5;

inline constexpr int hard_perfect_taps_target = 100;
inline constexpr int hard_perfect_time_target = 100;
inline constexpr int hard_taps_over_target = 500;
inline constexpr int hard_number_levels_uploaded = 50;
inline constexpr int hard_number_blocks_to_draw = 100000;
inline constexpr int hard_number_likes_converted_target = 100;
inline constexpr int hard_player_deaths_target = 10000;
inline constexpr int hard_uploaded_levels_shared_target = 50;

inline constexpr int expert_jumps_target = 100000;
inline constexpr int expert_coins_target = 100000;
inline constexpr int expert_likes_target = 1000;
inline constexpr int expert_likes_given_target = 2000;
inline constexpr int expert_score_shared_target = 50;
inline constexpr int expert_perfect_worlds_target = 5;
// A hundred hours: 100 * 3600 seconds, the same unit as the easy and medium totals.
inline constexpr int expert_play_time_total_secs_target = 360000;

} // namespace zuv::GlobalSettings
