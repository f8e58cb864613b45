#include "core/status/play_modes.h"
#include "state/store/competition_run.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace FOCUS_speedrun;

class SpeedrunTimes : public testing::Test {
protected:
    SpeedrunTimes() {
        clear_run();
        SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES = {};
        SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME = 0;
        FOCUS_main::current_level_number = 0;
    }
};

// Failed tries count from the run's second level on, and no level counts above an hour.
TEST_F(SpeedrunTimes, FailedTriesAddUpFromTheSecondLevelToAnHourAtMost) {
    add_cumulative_for_just_this_level(12.5F);
    EXPECT_EQ(A_get_current_time(1), "00:01:00") << "the first level may be tried again for free";

    FOCUS_main::current_level_number = 2;
    add_cumulative_for_just_this_level(12.5F);
    add_cumulative_for_just_this_level(10);
    EXPECT_EQ(A_get_current_time(1.25F), "00:23:75");
    EXPECT_EQ(C_get_cumulative_time_to_this_level(1.25F), "00:23:75") << "the levels before took nothing";

    add_cumulative_for_just_this_level(4000);
    EXPECT_FLOAT_EQ(level_times[2], longest_level_time);
    EXPECT_FLOAT_EQ(current_time(30), longest_level_time);
}

// Times are whole hundredths of single-precision products, a half going to the even hundredth.
TEST_F(SpeedrunTimes, HalvesGoToTheEvenHundredth) {
    EXPECT_EQ(A_get_current_time(12.345F), "00:12:34");
    EXPECT_EQ(A_get_current_time(12.355F), "00:12:36");
    EXPECT_EQ(A_get_current_time(0.125F), "00:00:12");
}

TEST_F(SpeedrunTimes, AMissingBestReadsAsDashesAndIsNeverBehind) {
    EXPECT_EQ(B_get_best_time(), no_time);
    EXPECT_EQ(D_get_cumulative_best(), no_time);
    EXPECT_EQ(compare_times_during_level(500), 2) << "nothing to compare with leaves the colour";
    EXPECT_EQ(compare_times_at_end_of_level(500), 0);
    EXPECT_EQ(compare_TOTAL_times_at_end_of_level(500), 0);
}

// The level against its best, and the run so far against the best level times up to here, with a thousandth of
// leeway; the total can be behind while the level is ahead.
TEST_F(SpeedrunTimes, TheLevelAndTheTotalAreComparedWithAThousandthOfLeeway) {
    SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES = {10, 10, 20, 0, 0, 0};
    SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME = 60;
    FOCUS_main::current_level_number = 2;
    level_times = {11, 10, 0, 0, 0, 0};
    const struct {
        float timer;
        int during;
        int at_end;
        int total;
    } cases[] = {
        {19, 0, -1, 0},    // 40 against 40
        {19.5F, 0, -1, 1}, // ahead on the level, behind in total
        {20, 2, 0, 1},     // level even with its best: the colour stays
        {20.5F, 1, 1, 1},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(compare_times_during_level(one.timer), one.during) << one.timer;
        EXPECT_EQ(compare_times_at_end_of_level(one.timer), one.at_end) << one.timer;
        EXPECT_EQ(compare_TOTAL_times_at_end_of_level(one.timer), one.total) << one.timer;
    }
    EXPECT_EQ(B_get_best_time(), "00:20:00");
    EXPECT_EQ(D_get_cumulative_best(), "01:00:00");
}

// Practice compares with the practice record, and at its end an equal time changes nothing. A run's failed tries of
// the level at the run's place are not the practice level's.
TEST_F(SpeedrunTimes, PracticeIsTimedAgainstItsOwnRecord) {
    FOCUS_main::current_level_number = 3;
    add_cumulative_for_just_this_level(40);
    EXPECT_EQ(A_get_current_time(2.5F, true), "00:02:50");
    practice_best_time = 0;
    EXPECT_EQ(B_get_best_time(true), no_time);
    practice_best_time = 15;
    EXPECT_EQ(B_get_best_time(true), "00:15:00");
    EXPECT_EQ(compare_times_at_end_of_level(15, true), 2);
    EXPECT_EQ(compare_times_at_end_of_level(14.99F, true), -1);
    EXPECT_EQ(compare_times_during_level(15.5F, true), 1);
    EXPECT_EQ(compare_times_during_level(14, true), 0);
}

} // namespace
} // namespace zuv
