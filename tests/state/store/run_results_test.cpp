#include "core/status/play_modes.h"
#include "state/saved_game.h"
#include "state/store/competition_run.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace FOCUS_speedrun;

/// What the results screen does with a won level of a run, and the run's move to the next level.
class RunResults : public testing::Test {
protected:
    RunResults() {
        clear_run();
        FOCUS_main::current_level_number = 0;
    }

    static void finish_level(float time) {
        const bool last = FOCUS_main::current_level_number == level_count - 1;
        if (last) {
            E_check_if_best_time_total(time);
        }
        F_update_cumulative_time(time);
        if (last) {
            G_update_best_total_level_time();
        }
        FOCUS_main::current_level_number += 1;
        if (!last) {
            reset_cumulative_for_just_this_level();
        }
    }

    const TemporaryFolder folder;
    SavedGame game{folder.path()};
};

// The first complete run is always a new best: its level times and total are saved, and the next run is measured
// against them. A total that is better only below a hundredth is not a new best.
TEST_F(RunResults, TheFirstCompleteRunSetsTheBestsThatLaterRunsAreComparedWith) {
    add_cumulative_for_just_this_level(3);
    for (int level = 0; level < level_count; ++level) {
        finish_level(10);
    }
    EXPECT_FLOAT_EQ(SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME, 60) << "the first level's failed try was free";
    EXPECT_FLOAT_EQ(SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES[5], 10);

    clear_run();
    FOCUS_main::current_level_number = 0;
    EXPECT_EQ(compare_TOTAL_times_at_end_of_level(9), -1) << "ahead of the best levels so far";
    for (int level = 0; level < level_count - 1; ++level) {
        finish_level(10);
    }
    EXPECT_FALSE(E_check_if_best_time_total(10.004F));
    EXPECT_TRUE(E_check_if_best_time_total(9));
    F_update_cumulative_time(9);
    G_update_best_total_level_time();
    EXPECT_FLOAT_EQ(SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME, 59);
    EXPECT_FLOAT_EQ(SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES[5], 9);
}

// The furthest level of the endurance run only grows, and each growth is saved and noticed.
TEST_F(RunResults, TheEnduranceRunKeepsItsFurthestLevel) {
    using namespace FOCUS_first_to_finish;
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
}

} // namespace
} // namespace zuv
