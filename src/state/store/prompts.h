#pragma once

namespace zuv::TUTORIALS {

/// The stage of the editor's tutorial, and the cells painted during it.
inline int tutorial_create_index = 0;
inline int num_segments_drawn = 0;

} // namespace zuv::TUTORIALS

namespace zuv::AUTO_POPUP_MANAGER {

/// Offers of a solution that were dismissed in this run.
inline int TEMP_num_solutions_popups_rejected = 0;
/// Starts of the level being played since it was opened; the paid solution offer of a community level reads it.
inline int current_online_level_retries = 0;
/// A level left, or the next one begun, starts the count again.
inline void reset_online_retries() {
    current_online_level_retries = 0;
}

} // namespace zuv::AUTO_POPUP_MANAGER

/// What the tutorials and the automatic pop-ups remember.
namespace zuv::SaveDataManager {

// A prompt is due when its threshold is exceeded, which then backs off.

inline constexpr int try_explore_level_threshold = 25;
inline constexpr int try_create_level_threshold = 40;
inline constexpr int try_perfects_level_threshold = 3;
inline constexpr int rate_game_threshold_seconds = 1800;
inline constexpr int NUM_secs_until_discord_prompt = 4000;

inline int TUTORIAL_number_levels_until_explore_prompt = 0;
inline int TUTORIAL_number_levels_until_create_prompt = 0;
inline int TUTORIAL_number_levels_until_perfects_prompt = 0;
inline int NUM_secs_until_rate_game_prompt = 0;
inline int TUTORIAL_num_since_last_get_perfects_prompt = 0;
inline int STATS_num_explore_popups_rejected = 0;
inline int STATS_num_create_popups_rejected = 0;
inline bool SHOW_DISCORD_POPUP = true;
inline bool SHOW_LIKES_TUTORIAL_POPUP = true;

void update_number_levels_until_explore_prompt();
void update_number_levels_until_create_prompt();
void update_number_levels_until_perfect_prompt();
void update_secs_until_rate_game_prompt();
void num_since_last_retry_prompt();
void num_explore_popups_rejected_add_one();
void num_create_popups_rejected_add_one();
/// Counted for this run only.
void num_solutions_popups_rejected_add_one();
void set_discord_popup_to_false();
void set_likes_tutorial_popup_to_false();

// First visits.

inline int TUTORIAL_explore_entered_first_time = 0;
inline int TUTORIAL_olympus_entered_first_time = 0;
inline int TUTORIAL_num_create_butt_pressed = 0;

void explore_entered_first_time();
void olympus_entered_first_time();
void num_create_button_pressed_add_one();

// The editor.

inline int TUTORIAL_create_completed = 0;
inline int TUTORIAL_num_editor_play_butt_pressed = 0;
inline int TUTORIAL_num_music_butt_pressed = 0;
inline int TUTORIAL_num_pencil_butt_pressed = 0;
inline int TUTORIAL_num_coin_pallette_butt_pressed = 0;
inline int TUTORIAL_num_coin_segments_drawn = 0;
inline int STATS_num_segments_drawn = 0;

void tutorial_create_complete();
void num_editor_play_button_pressed_add_one();
/// Counts a painted cell, which may finish a stage of the tutorial. It marks nothing: the next function does.
void num_segments_drawn_add_one();
void save_num_segments_drawn();

} // namespace zuv::SaveDataManager
