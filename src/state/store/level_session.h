#pragma once

/// What is counted from the opening of a level until the results screen or the pause menu ends it.
namespace zuv::SaveDataManager {

inline int deaths_this_level_session = 0;
/// Seconds.
inline int time_played_this_level_session = 0;
inline int times_fell_off_screen_this_session = 0;
/// Goes on counting until a built-in or daily level ends.
inline int times_level_started_this_session = 0;
inline int STATS_num_jumps_in_current_level = 0;

/// The counts below leave out the tries of the difficulty run: those are an administrator's measurement, not play.
void player_died_add_one_this_level_session();
void update_time_played_this_level_session(float time_current_level);
void num_player_fell_off_screen_this_session_add_one();
void num_times_levels_started_this_session_add_one();
void num_jumps_in_current_level_add_one();

/// Folds the session into the totals, by the four below.
void UPDATE_GAME_STATS_AFTER_LEVEL();
void player_deaths_save();
void update_time_played_in_total();
void save_num_times_started_this_level();
void save_num_player_fell_off_screen();

} // namespace zuv::SaveDataManager
