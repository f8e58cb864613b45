/*
 * Checks when a level's targets count as met, and what happens to saved progress when no valid
 * level is chosen. Both work through global state, the generator's current targets and the current
 * world and level, so each case sets it before calling.
 */
#include "core/disc/level_generator.h"
#include "state/levels/worlds.h"
#include "state/store/progress.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using Entry = IndividualMainGameLevelEntry;

TEST(LevelTargets, AreMetUpToTheTargetAndTheTimeAllowance) {
    struct Case {
        int taps_target;
        int time_target_ticks;
        int taps;
        float seconds;
        bool taps_met;
        bool time_met;
    };
    // Times compare as whole hundredths: with a target of 1234, 12.44 seconds is 1244 and just
    // within the allowance of 10, while 12.45 is 1245 and over.
    const Case cases[] = {
        {12, 1234, 12, 12.34F, true, true},
        {12, 1234, 13, 12.35F, false, true},
        // A tenth of a second over is allowed, however the float of the sum rounds.
        {12, 1234, 11, 12.44F, true, true},
        {12, 1234, 11, 12.45F, true, false},
        {0, 10, 0, 0.2F, true, true},
        {0, 10, 1, 0.21F, false, false},
    };
    for (const Case& c : cases) {
        LevelGenerator::current_taps_target = c.taps_target;
        LevelGenerator::current_time_target_ticks = c.time_target_ticks;
        LevelGenerator::current_time_target = static_cast<float>(c.time_target_ticks) / 100;
        EXPECT_EQ(Entry::GetTapsComplete(c.taps), c.taps_met) << c.taps;
        EXPECT_EQ(Entry::GetTimeComplete(c.seconds), c.time_met) << c.seconds;
    }
    // Sums of floats would fail some of these.
    for (int target = 0; target < 360000; target += 7) {
        // Walks targets up to an hour in steps of 0.07 seconds and tests both sides of the limit,
        // 10 and 11 hundredths over.
        LevelGenerator::current_time_target_ticks = target;
        LevelGenerator::current_time_target = static_cast<float>(target) / 100;
        ASSERT_TRUE(Entry::GetTimeComplete(static_cast<float>(target + 10) / 100)) << target;
        ASSERT_FALSE(Entry::GetTimeComplete(static_cast<float>(target + 11) / 100)) << target;
    }
}

TEST(ChosenLevel, NoneChosenReadsTheFirstWorldAndWritesNothing) {
    using namespace SaveDataManager;
    const ProgressSaveEntry before = worldSaveData;
    // No choice at all, one half missing, and one past the last world or the last level.
    for (const auto& [world, level] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {world_count, 0}, {0, 15}}) {
        currentWorldIndex = world;
        currentLvlIndex = level;
        EXPECT_EQ(current_world_or_first(), world >= 0 && world < world_count ? world : 0);
        EXPECT_EQ(GetDataForCurrentLevel(), IndividualSaveDataEntry{});
        EXPECT_FALSE(GetLevelData().has_value());
        SaveOfflineLevel(3, 4.5F, 2);
        save_offline_solutions_unlocked(SolutionKind::taps);
        save_times_started(9);
        EXPECT_EQ(worldSaveData, before);
    }
    // Other tests share these globals, so they go back to none chosen.
    currentWorldIndex = currentLvlIndex = -1;
}

} // namespace
} // namespace zuv
