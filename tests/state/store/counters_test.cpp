/*
 * Drives the store's counters on a headless machine whose clock can be moved forward: plays
 * against their targets, likes, the waits before prompts, and the daily streak. The counters are
 * globals that build up, so the play test compares values before and after each row. In the streak
 * test the day check has to run before the win, because it clears the previous day's completion,
 * without which the new win would not count.
 */
#include "engine/platform/headless_platform.h"
#include "state/saved_game.h"
#include "state/store/daily.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace zuv {
namespace {

using namespace SaveDataManager;

class Counters : public testing::Test {
protected:
    // The cast is unchecked, so this may be called only while the headless platform is the running
    // one.
    static void wait_days(int days) { static_cast<HeadlessPlatform&>(platform()).skip_time(std::chrono::days(days)); }

    /// What the daily challenge does on each start, and on a win.
    static void new_day_check() {
        // Does nothing on a second start the same day, so a win already made today stays. On a new
        // day a completion from yesterday is 1 day old and keeps the streaks; from 2 days on both
        // are reset.
        if (get_days_since_last_reset() > 0) {
            set_daily_active_status(0);
            daily_challenge_complete(0);
            if (get_days_since_last_completed() > 1) {
                reset_dailys_in_a_row();
                reset_dailys_in_a_row_TOTAL();
            }
        }
    }
    static void win_the_daily() {
        // Lets only the first win of a day through; the streak test wins twice a day to show it.
        if (DAILY_challenge_complete == 0) {
            daily_challenge_complete(1);
        }
    }

    // Declared before the game, so it is made first and removed last.
    TemporaryFolder folder;
    SavedGame game{folder.path()};
};

TEST_F(Counters, CountPlaysAgainstTheirTargets) {
    // Meeting a target is perfect, and beating it counts as better too: 9 taps against 10 raise
    // both counters. The tap marks include their own number, so 500 taps count for both 100 and
    // 500. In the last row 0.1F + 0.2F rounds to exactly 0.3F in single precision, which makes the
    // time equal and not better.
    const struct {
        int taps;
        int target;
        float time;
        float time_target;
        std::array<int, 6> counts; // perfect and better taps, perfect and better time, over 100 and over 500 taps
    } plays[] = {
        {10, 10, 5.0F, 5.0F, {1, 0, 1, 0, 0, 0}},
        {9, 10, 4.99F, 5.0F, {1, 1, 1, 1, 0, 0}},
        {100, 10, 5.01F, 5.0F, {0, 0, 0, 0, 1, 0}},
        {500, 600, 0.3F, 0.1F + 0.2F, {1, 1, 1, 0, 1, 1}},
    };
    for (const auto& [taps, target, time, time_target, counts] : plays) {
        // The order here and in `after` has to match that of `counts`, as the three are compared
        // by position.
        const std::array before{STATS_num_perfect_taps,       STATS_num_better_perfect_taps,
                                STATS_num_perfect_time,       STATS_num_better_perfect_time,
                                STATS_num_lvls_over_100_taps, STATS_num_lvls_over_500_taps};
        num_perfect_taps_add_one(taps, target);
        num_perfect_time_add_one(time, time_target);
        num_taps_current(taps);
        const std::array after{STATS_num_perfect_taps,       STATS_num_better_perfect_taps,
                               STATS_num_perfect_time,       STATS_num_better_perfect_time,
                               STATS_num_lvls_over_100_taps, STATS_num_lvls_over_500_taps};
        for (std::size_t counter = 0; counter < counts.size(); ++counter) {
            EXPECT_EQ(after.at(counter) - before.at(counter), counts.at(counter)) << taps << " counter " << counter;
        }
    }

    // 60 and 260 likes each add one to the sum of the two counters, and 10 likes add nothing.
    num_likes_per_level(60);
    EXPECT_EQ(STATS_num_levels_with_50_likes + STATS_num_lvls_500_likes, 1);
    num_likes_per_level(260);
    num_likes_per_level(10);
    EXPECT_EQ(STATS_num_levels_with_50_likes + STATS_num_lvls_500_likes, 2);
}

TEST_F(Counters, PromptsBackOffFromTheirFirstValues) {
    update_secs_until_rate_game_prompt();
    update_secs_until_rate_game_prompt();
    EXPECT_EQ(NUM_secs_until_rate_game_prompt, 180'000);
    update_number_levels_until_explore_prompt();
    EXPECT_EQ(TUTORIAL_number_levels_until_explore_prompt, 75);
    // A countdown that has run below zero goes to 30 and does not grow from the negative value.
    TUTORIAL_number_levels_until_perfects_prompt = -4;
    update_number_levels_until_perfect_prompt();
    EXPECT_EQ(TUTORIAL_number_levels_until_perfects_prompt, 30);
    // The next longer wait would not fit an int, so it stays at the largest one.
    NUM_secs_until_rate_game_prompt = 1'000'000'000;
    update_secs_until_rate_game_prompt();
    EXPECT_EQ(NUM_secs_until_rate_game_prompt, std::numeric_limits<int>::max());
}

TEST_F(Counters, ADailyStreakCountsEachDayOnceAndEndsWhenADayIsMissed) {
    for (const int expected : {1, 2, 3}) {
        wait_days(1);
        new_day_check();
        win_the_daily();
        win_the_daily();
        EXPECT_EQ(STATS_num_dailys_in_a_row, expected);
        EXPECT_EQ(get_days_since_last_reset(), 0);
    }
    wait_days(2);
    new_day_check();
    EXPECT_EQ(STATS_num_dailys_in_a_row + STATS_num_dailys_in_a_row_TOTAL, 0);
    // Nothing was won on this day, yet the count is 0: the day check that ended the streak also
    // brought the completion time up to today.
    EXPECT_EQ(get_days_since_last_completed(), 0);
}

} // namespace
} // namespace zuv
