#include "core/status/play_modes.h"
#include "state/runs/endurance.h"
#include "state/runs/speedrun.h"
#include "state/saved_game.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace FOCUS_speedrun;

class Speedrun : public testing::Test {
protected:
    Speedrun() {
        FOCUS_main::FOCUS_sequential_active = true;
        FOCUS_main::current_level_number = 0;
        reset_best_times();
        get_best_level_times();
        reset_cumulative_for_just_this_level();
    }
    ~Speedrun() override { FOCUS_main::FOCUS_sequential_active = false; }

    /// Finishes the run's current level in `time` as the results screen does, and moves on.
    static void finish_level(float time) {
        if (FOCUS_main::current_level_number == level_count - 1) {
            E_check_if_best_time_total(time);
        }
        F_update_cumulative_time(time);
        if (FOCUS_main::current_level_number == level_count - 1) {
            G_update_best_total_level_time();
        }
        FOCUS_main::current_level_number += 1;
        reset_cumulative_for_just_this_level();
    }

    const TemporaryFolder folder;
    SavedGame game{folder.path()};
};

TEST(SpeedrunTimes, RoundInSinglePrecisionAndStopAtAnHour) {
    const struct {
        float time;
        float kept;
    } cases[] = {{12.345F, 12.34F}, {12.355F, 12.36F}, {0.125F, 0.12F}, {5000, 3599}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(time_to_2_decimal_places(c.time), c.kept) << c.time;
    }
}

// Dying on the first level costs nothing; from the second level on every failed try adds to the level's time.
TEST_F(Speedrun, FailedTriesCountFromTheSecondLevelOn) {
    add_cumulative_for_just_this_level(8.2F);
    EXPECT_EQ(A_get_current_time(3), "00:03:00");
    finish_level(3);
    add_cumulative_for_just_this_level(8.2F);
    add_cumulative_for_just_this_level(9.5F);
    EXPECT_EQ(A_get_current_time(2), "00:19:70");
    EXPECT_EQ(C_get_cumulative_time_to_this_level(2), "00:22:70");
}

// The first complete run is always a new best: it is saved, and the next run is measured against it, level by level
// and in total, with a thousandth of leeway.
TEST_F(Speedrun, TheFirstCompleteRunSetsTheBestsThatLaterRunsAreComparedWith) {
    EXPECT_EQ(D_get_cumulative_best(), no_time);
    EXPECT_EQ(compare_TOTAL_times_at_end_of_level(100), 0) << "no complete run yet";
    for (int level = 0; level < level_count; ++level) {
        EXPECT_TRUE(check_current_best_is_zero());
        EXPECT_EQ(compare_times_at_end_of_level(10), 0);
        finish_level(10);
    }
    EXPECT_FLOAT_EQ(SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME, 60);
    EXPECT_FLOAT_EQ(SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES[5], 10);

    FOCUS_main::current_level_number = 0;
    reset_best_times();
    EXPECT_EQ(B_get_best_time(), "00:10:00");
    EXPECT_EQ(compare_times_at_end_of_level(10.0005F), 0) << "even within the leeway";
    EXPECT_EQ(compare_times_at_end_of_level(9), -1);
    EXPECT_EQ(compare_times_at_end_of_level(11), 1);
    EXPECT_EQ(compare_TOTAL_times_at_end_of_level(9), -1);
    for (int level = 0; level < level_count - 1; ++level) {
        finish_level(10);
    }
    EXPECT_FALSE(E_check_if_best_time_total(10.004F)) << "better only below a hundredth";
    EXPECT_TRUE(E_check_if_best_time_total(9));
    EXPECT_FLOAT_EQ(best_total_time_float, 59);
}

// The furthest level of the endurance run only grows, and each growth is saved and noticed.
TEST_F(Speedrun, TheEnduranceRunKeepsItsFurthestLevel) {
    using namespace FOCUS_first_to_finish;
    get_furthest_marathon_level();
    FURTHEST_LEVEL_ACHIEVED = false;
    FOCUS_main::current_level_number = 2;
    check_if_furthest_level_and_upload();
    EXPECT_EQ(get_furthest_level(), 3);
    EXPECT_TRUE(FURTHEST_LEVEL_ACHIEVED);
    FURTHEST_LEVEL_ACHIEVED = false;
    FOCUS_main::current_level_number = 1;
    check_if_furthest_level_and_upload();
    EXPECT_EQ(get_furthest_level(), 3);
    EXPECT_FALSE(FURTHEST_LEVEL_ACHIEVED);
    EXPECT_EQ(SaveDataManager::ENDURANCE_FURTHEST_LEVEL, 3);
}

} // namespace
} // namespace zuv
