/*
 * Measures sixty achievements by copying live statistics counters and their targets into one row
 * pair per tier, then comparing the two. The rows are snapshots, so set_up_achievement_info has to
 * run after the counters change and before count_reached or first_to_unlock gives an answer. When
 * the progress has changed, recount_perfect_worlds belongs before that refresh, since three of the
 * goals read its totals. Unlocking is a separate step: first_to_unlock names one achievement at a
 * time, and unlock sets the flag that keeps it from being named again.
 */
#include "state/store/achievements.h"

#include "core/level/achievement_targets.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"

#include <spdlog/spdlog.h>

namespace zuv::ACHIEVEMENTS {
namespace {

using namespace SaveDataManager;
using namespace GlobalSettings;

/// One achievement: the counter it reads and the target it needs.
struct Goal {
    // Points at the live counter rather than holding its value, so the constant table gives the
    // current number at each refresh. The address also serves as the counter's identity in
    // counts_play_time.
    const int* counter;
    int target;
};

/// Godlike 12 compares this with 1, and is never reached.
constexpr int never = 0;

/// By index, then tier: easy, medium, hard, expert, godlike.
const std::array<std::array<Goal, tier_count>, per_tier> goals{{
    {{{&STATS_num_jumps_total, easy_jumps_target},
      {&STATS_num_lvls_over_100_taps, 1},
      {&STATS_num_lvls_over_500_taps, 1},
      {&STATS_num_jumps_total, expert_jumps_target},
      {&STATS_num_number_one_top_levels, 1}}},
    {{{&STATS_num_perfect_taps, 5},
      {&STATS_num_perfect_taps, medium_perfect_taps_target},
      {&STATS_num_perfect_taps, hard_perfect_taps_target},
      {&STATS_num_better_perfect_taps, 5},
      {&STATS_num_ultimate_lvls_created, 1}}},
    {{{&STATS_num_perfect_time, 5},
      {&STATS_num_perfect_time, medium_perfect_time_target},
      {&STATS_num_perfect_time, hard_perfect_time_target},
      {&STATS_num_better_perfect_time, 5},
      {&STATS_num_deltas_total, 500}}},
    {{{&STATS_num_coins_collected_total, easy_coins_target},
      {&STATS_total_likes_from_uploads, medium_likes_target},
      {&STATS_num_worlds_completed_perfect_taps, 1},
      {&STATS_num_coins_collected_total, expert_coins_target},
      {&STATS_num_ult_lvls_no_solution, 1}}},
    {{{&STATS_total_uploaded_levels, 1},
      {&STATS_level_on_new_page, 1},
      {&STATS_num_worlds_completed_perfect_time, 1},
      {&STATS_total_likes_from_uploads, expert_likes_target},
      {&STATS_num_speedrun_wins, 1}}},
    {{{&STATS_num_special_platforms_unlocked, 1},
      {&STATS_num_worlds_completed, 3},
      {&STATS_total_uploaded_levels, hard_number_levels_uploaded},
      {&STATS_num_levels_with_50_likes, 1},
      {&STATS_num_endurance_wins, 1}}},
    {{{&STATS_num_backgrounds_unlocked, 1},
      {&STATS_num_player_died, medium_player_deaths_target},
      {&STATS_num_likes_converted, hard_number_likes_converted_target},
      {&STATS_level_on_best_page, 1},
      {&STATS_num_days_goo, 100}}},
    {{{&STATS_num_levels_online_completed, 1},
      {&STATS_time_played_in_total, medium_play_time_total_secs_target},
      {&STATS_num_segments_drawn, hard_number_blocks_to_draw},
      {&STATS_num_worlds_completed_perfect_time_AND_taps, expert_perfect_worlds_target},
      {&STATS_num_ult_completed, 30}}},
    {{{&STATS_time_played_in_total, easy_play_time_total_secs_target},
      {&STATS_num_likes_given, medium_likes_given_target},
      {&STATS_num_dailys_in_a_row_TOTAL, 20},
      {&STATS_time_played_in_total, expert_play_time_total_secs_target},
      {&STATS_num_extreme_completed, 100}}},
    {{{&STATS_num_rate_button_pressed, 1},
      {&STATS_num_solutions_unlocked, medium_solutions_watched_target},
      {&STATS_num_worlds_completed_perfect_time_AND_taps, 1},
      {&STATS_num_likes_given, expert_likes_given_target},
      {&STATS_num_lvls_500_likes, 1}}},
    {{{&STATS_num_uploaded_levels_shared, 1},
      {&STATS_num_friends_added, 1},
      {&STATS_num_player_died, hard_player_deaths_target},
      {&STATS_num_share_butt_pressed, expert_score_shared_target},
      {&STATS_num_followers, 100}}},
    {{{&STATS_num_share_butt_pressed, 1},
      {&STATS_num_player_fell_off_screen, 1},
      {&STATS_num_uploaded_levels_shared, hard_uploaded_levels_shared_target},
      {&STATS_num_other_lvls_promoted, 1},
      {&never, 1}}},
}};

// Pairs a tier's two header arrays, so that loops can pick them by tier number. It owns neither of
// them.
struct Rows {
    Row* current;
    Row* target;
};

// Ordered by tier number, as are the inner columns of goals, the flags in unlocked_of and the
// functions in unlock. Reordering one alone would mix up the tiers without a compile error.
const std::array<Rows, tier_count> rows{{
    {&achievements_easy_current_, &achievements_easy_target_},
    {&achievements_medium_current_, &achievements_medium_target_},
    {&achievements_hard_current_, &achievements_hard_target_},
    {&achievements_expert_current_, &achievements_expert_target_},
    {&achievements_godlike_current_, &achievements_godlike_target_},
}};

// The checked access throws std::out_of_range for a tier outside 0 to 4; a negative one becomes a
// huge index and throws too.
const Rows& rows_of(int tier) {
    return rows.at(static_cast<std::size_t>(tier));
}

// Compares the snapshots, not the live counters. Before the first refresh both rows are all zeros,
// and 0 >= 0 would make every achievement look reached.
bool reached(int tier, int index) {
    const auto i = static_cast<std::size_t>(index);
    return rows_of(tier).current->at(i) >= rows_of(tier).target->at(i);
}

} // namespace

const Row& current_of(int tier) {
    return *rows_of(tier).current;
}

const Row& target_of(int tier) {
    return *rows_of(tier).target;
}

std::array<int, per_tier>& unlocked_of(int tier) {
    // The array of pointers is local, but the returned reference is to the global flags
    // themselves, so it stays valid after the call and a write through it changes the save data in
    // memory.
    const std::array<AchievementTier*, tier_count> flags{
        &achievements_easy_unlocked_int, &achievements_med_unlocked_int, &achievements_hard_unlocked_int,
        &achievements_expert_unlocked_int, &achievements_godlike_unlocked_int};
    return *flags.at(static_cast<std::size_t>(tier));
}

void set_up_achievement_info() {
    for (std::size_t index = 0; index < goals.size(); ++index) {
        for (std::size_t tier = 0; tier < rows.size(); ++tier) {
            // The table is laid out by index first and tier second, the reverse of the rows. The
            // hard goal of index 5, for example, is goals[5][2] and lands in entry 5 of the hard
            // rows.
            const Goal& goal = goals[index][tier];
            rows[tier].current->at(index) = *goal.counter;
            rows[tier].target->at(index) = goal.target;
        }
    }
}

void recount_perfect_worlds() {
    // Starting from zero makes the recount repeatable: a second call gives the same totals instead
    // of adding to them.
    STATS_num_worlds_completed_perfect_taps = 0;
    STATS_num_worlds_completed_perfect_time = 0;
    STATS_num_worlds_completed_perfect_time_AND_taps = 0;
    for (int world = 0; world < world_count; ++world) {
        bool all_taps = true;
        bool all_time = true;
        for (int level = 0; level < GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD; ++level) {
            const IndividualSaveDataEntry& entry = GetEntryFromWorldAndLevel(world, level);
            // One level without its target settles the matter for the whole world, because a false
            // value stays false through the remaining levels.
            all_taps = all_taps && entry.tapsComplete;
            all_time = all_time && entry.timeComplete;
        }
        STATS_num_worlds_completed_perfect_taps += all_taps ? 1 : 0;
        STATS_num_worlds_completed_perfect_time += all_time ? 1 : 0;
        // Both conditions must hold in the same world, so this can't be derived from the other two
        // totals. If one world has only all its taps and another only all its times, the three
        // counters end at 1, 1 and 0.
        STATS_num_worlds_completed_perfect_time_AND_taps += all_taps && all_time ? 1 : 0;
    }
}

int count_reached() {
    int count = 0;
    for (int tier = 0; tier < tier_count; ++tier) {
        for (int index = 0; index < per_tier; ++index) {
            count += reached(tier, index) ? 1 : 0;
        }
    }
    return count;
}

std::optional<Achievement> first_to_unlock() {
    // Index is the outer loop, so a low index wins over a low tier. With hard index 0 and easy
    // index 1 both waiting, the hard one is returned first. Until its flag is set, repeated calls
    // return the same achievement.
    for (int index = 0; index < per_tier; ++index) {
        for (int tier = 0; tier < tier_count; ++tier) {
            if (unlocked_of(tier).at(static_cast<std::size_t>(index)) == 0 && reached(tier, index)) {
                return Achievement{tier, index};
            }
        }
    }
    return std::nullopt;
}

void unlock(Achievement achievement) {
    using Unlock = void (*)(int);
    // Each tier has its own function to set a flag, and the tier picks one by its position here.
    constexpr std::array<Unlock, tier_count> unlocks{unlock_achieve_easy, unlock_achieve_med, unlock_achieve_hard,
                                                     unlock_achieve_expert, unlock_achieve_godlike};
    unlocks.at(static_cast<std::size_t>(achievement.tier))(achievement.index);
    spdlog::info("achievement unlocked: tier {} index {}", achievement.tier, achievement.index);
}

int reward_of(int tier) {
    return RemoteVariables::ACHIEVEMENT_COIN_REWARD.at(static_cast<std::size_t>(tier));
}

bool counts_play_time(int tier, int index) {
    // Compares addresses, not values, so another counter that happens to hold the same number does
    // not match. The answer follows the goals table if a play-time goal is moved.
    return goals.at(static_cast<std::size_t>(index)).at(static_cast<std::size_t>(tier)).counter ==
           &STATS_time_played_in_total;
}

} // namespace zuv::ACHIEVEMENTS
