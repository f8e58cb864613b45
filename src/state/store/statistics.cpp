/*
 * Keeps the player's lifetime counters and first-time flags. Amounts earned or done are added with
 * `add_and_mark`, while totals that arrive whole replace the old figure through `set_and_mark`.
 * The operations hold no state of their own, and the additions do not recognise a repeated call,
 * so a caller reports each happening once.
 */
#include "state/store/statistics.h"

#include "core/level/achievement_targets.h"
#include "state/store/changes.h"
#include "state/store/level_session.h"
#include "state/store/prompts.h"

namespace zuv::SaveDataManager {

namespace {

constexpr int well_liked = 50;
constexpr int very_well_liked = 250;

// Tests the flag first, so a repeat neither writes nor marks anything. Nothing here puts a flag
// back to 0.
void set_once(int& flag) {
    if (flag == 0) {
        set_and_mark(flag, 1);
    }
}

/// A score meets its target when it is no higher, and beats it when it is lower.
void count_against_target(int score, int target, int& met, int& beaten) {
    // With a target of 10, a score of 10 raises `met` alone, 9 raises both counters, and 11 raises
    // neither. A beaten target is therefore also counted as met.
    if (score <= target) {
        add_and_mark(met);
    }
    if (score < target) {
        add_and_mark(beaten);
    }
}

} // namespace

void num_levels_completed_add_one() {
    add_and_mark(STATS_num_levels_completed);
    num_since_last_retry_prompt();
}

void num_online_levels_completed_add_one() {
    add_and_mark(STATS_num_online_levels_completed);
    num_since_last_retry_prompt();
}

// Does not call `num_since_last_retry_prompt`, unlike the two operations above. These levels are a
// part of those in `STATS_num_online_levels_completed`, whose operation makes that call.
void explore_level_completed_add_one() {
    add_and_mark(STATS_num_levels_online_completed);
}

void num_jumps_total(int jumps_this_level) {
    add_and_mark(STATS_num_jumps_total, jumps_this_level);
    // The level's own count starts over once it is in the total, so the next level does not bring
    // these jumps along.
    STATS_num_jumps_in_current_level = 0;
}

void num_taps_current(int taps) {
    // Both limits are inclusive and tested separately, so a level that reaches the hard one raises
    // both counters.
    if (taps >= GlobalSettings::medium_taps_over_target) {
        add_and_mark(STATS_num_lvls_over_100_taps);
    }
    if (taps >= GlobalSettings::hard_taps_over_target) {
        add_and_mark(STATS_num_lvls_over_500_taps);
    }
}

void num_perfect_taps_add_one(int current_taps, int perfect_taps) {
    count_against_target(current_taps, perfect_taps, STATS_num_perfect_taps, STATS_num_better_perfect_taps);
}

void num_perfect_time_add_one(float current_time, float perfect_time) {
    // The times are compared as whole numbers, not as floats. Two times that convert to the same
    // number meet the target without beating it.
    count_against_target(to_hundredths(current_time), to_hundredths(perfect_time), STATS_num_perfect_time,
                         STATS_num_better_perfect_time);
}

void set_num_ult_lvls_completed_no_solution() {
    set_once(STATS_num_ult_lvls_no_solution);
}

void update_total_coins_collected(int coins_to_add) {
    add_and_mark(STATS_num_coins_collected_total, coins_to_add);
}

void calcualte_total_deltas(int new_deltas) {
    add_and_mark(STATS_num_deltas_total, new_deltas);
}

void update_num_likes_coverted(int likes_to_add) {
    add_and_mark(STATS_num_likes_converted, likes_to_add);
}

void num_worlds_unlocked_add_one() {
    add_and_mark(STATS_num_worlds_unlocked);
}

void special_platforms_unlocked_add_one() {
    add_and_mark(STATS_num_special_platforms_unlocked);
}

void background_unlocked_add_one() {
    add_and_mark(STATS_num_backgrounds_unlocked);
}

void num_solutions_unlocked_add_one() {
    add_and_mark(STATS_num_solutions_unlocked);
}

void num_ads_watched_add_one() {
    add_and_mark(STATS_num_ads_watched);
}

void num_uploaded_levels_add_one() {
    add_and_mark(STATS_total_uploaded_levels);
}

// Takes the full total and not an increase: 120 followed by 150 leaves 150, not 270.
void save_total_level_plays(int total_plays) {
    set_and_mark(STATS_total_level_plays, total_plays);
}

void levels_uploaded_shared_add_one() {
    add_and_mark(STATS_num_uploaded_levels_shared);
}

void num_likes_per_level(int num_likes) {
    // Takes the likes of one level, not a sum over levels. 60 likes set the first flag and 250 set
    // both; a level that later loses likes clears neither.
    if (num_likes >= well_liked) {
        set_once(STATS_num_levels_with_50_likes);
    }
    if (num_likes >= very_well_liked) {
        set_num_lvls_500_likes();
    }
}

void set_num_lvls_500_likes() {
    set_once(STATS_num_lvls_500_likes);
}

void set_num_ultimate_lvls_created() {
    set_once(STATS_num_ultimate_lvls_created);
}

void level_on_new_page() {
    set_and_mark(STATS_level_on_new_page, 1);
}

void level_on_best_page() {
    STATS_level_on_best_page = 1;
}

// `direction` is added as it stands, so 1 followed by -1 leaves the counter where it was.
void likes_given_add_one(int direction) {
    add_and_mark(STATS_num_likes_given, direction);
}

void num_friends_added_add_one(int direction) {
    add_and_mark(STATS_num_friends_added, direction);
}

void set_num_other_lvls_promoted() {
    add_and_mark(STATS_num_other_lvls_promoted);
}

void num_share_button_pressed_add_one() {
    add_and_mark(STATS_num_share_butt_pressed);
}

void rate_button_pressed_add_one() {
    add_and_mark(STATS_num_rate_button_pressed);
}

// From here to the end, the reported figure overwrites the saved one. Reporting it twice does no
// harm, and a lower figure replaces a higher one.
void set_num_number_one_top_levels(int num_tops_lvls) {
    set_and_mark(STATS_num_number_one_top_levels, num_tops_lvls);
}

void set_num_speedrun_wins(int num_wins) {
    set_and_mark(STATS_num_speedrun_wins, num_wins);
}

void set_num_endurance_wins(int num_wins) {
    set_and_mark(STATS_num_endurance_wins, num_wins);
}

void set_num_days_goo(int num_goo) {
    set_and_mark(STATS_num_days_goo, num_goo);
}

void set_num_ult_completed(int num) {
    set_and_mark(STATS_num_ult_completed, num);
}

void set_num_extreme_completed(int num) {
    set_and_mark(STATS_num_extreme_completed, num);
}

void set_num_followers(int num) {
    set_and_mark(STATS_num_followers, num);
}

} // namespace zuv::SaveDataManager
