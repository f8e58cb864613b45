#pragma once

/// Lifetime counters, read by the achievements, the prompts and the player card. The operations mark 0.dat unless
/// they say otherwise.
namespace zuv::SaveDataManager {

// Play.

inline int STATS_num_levels_completed = 0;
/// Community levels: all of them, and those that are not the player's own.
inline int STATS_num_online_levels_completed = 0;
inline int STATS_num_levels_online_completed = 0;
inline int STATS_num_worlds_completed = 0;
inline int STATS_num_jumps_total = 0;
inline int STATS_num_lvls_over_100_taps = 0;
inline int STATS_num_lvls_over_500_taps = 0;
inline int STATS_num_perfect_taps = 0;
inline int STATS_num_perfect_time = 0;
inline int STATS_num_better_perfect_taps = 0;
inline int STATS_num_better_perfect_time = 0;
inline int STATS_num_player_died = 0;
inline int STATS_num_player_fell_off_screen = 0;
/// Seconds.
inline int STATS_time_played_in_total = 0;
/// 1 once an extreme level has been completed without a solution.
inline int STATS_num_ult_lvls_no_solution = 0;

void num_levels_completed_add_one();
void num_online_levels_completed_add_one();
void explore_level_completed_add_one();
/// Also clears `STATS_num_jumps_in_current_level`.
void num_jumps_total(int jumps_this_level);
void num_taps_current(int taps);
void num_perfect_taps_add_one(int current_taps, int perfect_taps);
void num_perfect_time_add_one(float current_time, float perfect_time);
void set_num_ult_lvls_completed_no_solution();

// Not saved: the achievement check counts these again from the progress.

inline int STATS_num_worlds_completed_perfect_taps = 0;
inline int STATS_num_worlds_completed_perfect_time = 0;
inline int STATS_num_worlds_completed_perfect_time_AND_taps = 0;

// Earning and buying.

inline int STATS_num_coins_collected_total = 0;
inline int STATS_num_deltas_total = 0;
inline int STATS_num_likes_converted = 0;
inline int STATS_num_worlds_unlocked = 0;
inline int STATS_num_special_platforms_unlocked = 0;
inline int STATS_num_backgrounds_unlocked = 0;
inline int STATS_num_solutions_unlocked = 0;
inline int STATS_num_ads_watched = 0;

void update_total_coins_collected(int coins_to_add);
void calcualte_total_deltas(int new_deltas);
void update_num_likes_coverted(int likes_to_add);
void num_worlds_unlocked_add_one();
void special_platforms_unlocked_add_one();
void background_unlocked_add_one();
void num_solutions_unlocked_add_one();
void num_ads_watched_add_one();

// The player's own levels.

inline int STATS_total_uploaded_levels = 0;
inline int STATS_total_level_plays = 0;
inline int STATS_num_uploaded_levels_shared = 0;
/// These five are 1 once any level has got there. The second needs 250 likes.
inline int STATS_num_levels_with_50_likes = 0;
inline int STATS_num_lvls_500_likes = 0;
inline int STATS_num_ultimate_lvls_created = 0;
inline int STATS_level_on_new_page = 0;
inline int STATS_level_on_best_page = 0;

void num_uploaded_levels_add_one();
void save_total_level_plays(int total_plays);
void levels_uploaded_shared_add_one();
void num_likes_per_level(int num_likes);
void set_num_lvls_500_likes();
void set_num_ultimate_lvls_created();
void level_on_new_page();
/// Marks nothing.
void level_on_best_page();

// Among other players.

inline int STATS_num_likes_given = 0;
inline int STATS_num_friends_added = 0;
inline int STATS_num_other_lvls_promoted = 0;
inline int STATS_num_like_butt_pressed = 0;
inline int STATS_num_share_butt_pressed = 0;
inline int STATS_num_rate_button_pressed = 0;

/// `direction` is -1 for taking it back.
void likes_given_add_one(int direction);
void num_friends_added_add_one(int direction);
void set_num_other_lvls_promoted();
void num_share_button_pressed_add_one();
void rate_button_pressed_add_one();

// The player's record, as the service reports it.

inline int STATS_num_number_one_top_levels = 0;
inline int STATS_num_speedrun_wins = 0;
inline int STATS_num_endurance_wins = 0;
/// Days as the title holder.
inline int STATS_num_days_goo = 0;
/// Completed levels of the hardest band, and of the one below it.
inline int STATS_num_ult_completed = 0;
inline int STATS_num_extreme_completed = 0;
inline int STATS_num_followers = 0;

void set_num_number_one_top_levels(int num_tops_lvls);
void set_num_speedrun_wins(int num_wins);
void set_num_endurance_wins(int num_wins);
void set_num_days_goo(int num_goo);
void set_num_ult_completed(int num);
void set_num_extreme_completed(int num);
void set_num_followers(int num);

} // namespace zuv::SaveDataManager
