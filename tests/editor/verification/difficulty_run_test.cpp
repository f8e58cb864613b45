/*
 * Takes a difficulty run through its start, its handling of deaths and its end inside a test
 * engine. The fixture first sets the global state that a start demands, then adds the run to the
 * scene and looks it up. START_VERIFICATION either refuses or switches the run on, and
 * reset_verification, standing for the level's reset, sets up the first try. A raised death moves
 * the search on during a later frame, unless it is cancelled before that.
 */
#include "core/disc/level_generator.h"
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "editor/verification/difficulty_run.h"
#include "engine/scene/events.h"
#include "engine/time/game_time.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv::ultimate_verification {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// A community level whose taps solution and targets the run can measure.
class DifficultyRunStart : public ::testing::Test {
protected:
    DifficultyRunStart() {
        GameManager::GAME_MODE = GAMEMODE::ONLINE;
        Solution_Manager::solution_available = true;
        Solution_Manager::solution_array_taps_ = TapList{150, 400};
        LevelGenerator::current_taps_target = 2;
        LevelGenerator::current_time_target = 5;
        add_difficulty_run(engine.scene);
        engine.frames(1);
        run = DifficultyRun::find();
    }
    // This body runs before the engine member is destroyed, so the scene still exists while the
    // globals are put back for the next test.
    ~DifficultyRunStart() override {
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        Solution_Manager::solution_available = false;
        Solution_Manager::solution_array_taps_ = {};
        Solution_Manager::solution_states_inactive();
        LevelGenerator::current_taps_target = 0;
        LevelGenerator::current_time_target = 0;
        GlobalSettings::VERIFYING_LEVELS = false;
    }

    TestEngine engine;
    // Borrowed from the scene, which holds the run on a node. Each test asserts that the lookup
    // succeeded before using it.
    DifficultyRun* run = nullptr;
};

TEST_F(DifficultyRunStart, ALevelWithoutATapsSolutionOrWithoutTargetsIsRefusedInOneLine) {
    ASSERT_NE(run, nullptr);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below capture nothing and can spoil a start
        // only through global state.
        void (*make)();
        const char* why;
        /// A competition run or a daily has no start control at all.
        bool control_shown = true;
    };
    const Case cases[] = {
        {"no solution", [] { Solution_Manager::solution_available = false; }, "No taps solution"},
        {"an empty solution", [] { Solution_Manager::solution_array_taps_ = {}; }, "No taps solution"},
        {"no taps target", [] { LevelGenerator::current_taps_target = 0; }, "no taps or time target"},
        {"no time target", [] { LevelGenerator::current_time_target = 0; }, "no taps or time target"},
        {"a competition run", [] { FOCUS_main::FOCUS_sequential_active = true; }, "competition run", false},
        {"a daily challenge", [] { DAILY_challenges::daily_challenge_gamemode = true; }, "daily challenge", false},
    };
    for (const Case& c : cases) {
        // A case may overwrite the solution or a target, so all three are kept here and put back
        // at the end of the pass. Without that, a later case could be refused for an earlier
        // case's reason.
        const TapList taps = Solution_Manager::solution_array_taps_;
        const int taps_target = LevelGenerator::current_taps_target;
        const float time_target = LevelGenerator::current_time_target;
        c.make();
        run->START_VERIFICATION();
        engine.frames(1);
        EXPECT_THAT(run->refusal(), HasSubstr(c.why)) << c.what;
        if (c.control_shown) {
            EXPECT_THAT(texts_on_screen(), Contains(run->refusal())) << c.what;
        } else {
            // The refusal is still recorded on the run; only the control that would show it is
            // absent.
            EXPECT_EQ(inspect_screen().control("measure difficulty"), nullptr) << c.what;
        }
        EXPECT_FALSE(GlobalSettings::VERIFYING_LEVELS) << c.what;
        EXPECT_FALSE(run->TESTING_VERIFICATION_NOW()) << c.what;
        Solution_Manager::solution_available = true;
        Solution_Manager::solution_array_taps_ = taps;
        LevelGenerator::current_taps_target = taps_target;
        LevelGenerator::current_time_target = time_target;
        FOCUS_main::FOCUS_sequential_active = false;
        DAILY_challenges::daily_challenge_gamemode = false;
    }
}

// A death counts as the try's failure only once 20 steps have passed without the level's last coin.
TEST_F(DifficultyRunStart, ADeathFollowedByTheLastCoinIsNoFailure) {
    ASSERT_NE(run, nullptr);
    run->START_VERIFICATION();
    run->reset_verification();
    EventsManager::Raise(OnPlayerDeath{});
    // The cancel comes before any frame, so the pending death is dropped and the search stays on
    // its first offset, -1.
    run->cancel_out_death_if_v_recent();
    engine.frames(1);
    EXPECT_FALSE(run->search().tolerance_behind_complete);
    EXPECT_EQ(run->search().tap_time_offset, -1);

    // This death is left to stand, and one frame at the run's speed of 100 is enough for it to
    // count. The failure at -1 closes the search for earlier taps and turns the direction to 1.
    EventsManager::Raise(OnPlayerDeath{});
    engine.frames(1);
    EXPECT_TRUE(run->search().tolerance_behind_complete);
    EXPECT_EQ(run->search().tolerance_behind, -1);
    EXPECT_EQ(run->search().direction, 1);
}

// The player's own restart cuts a try that the run cannot count: the run ends as if it had never begun, and says so.
TEST_F(DifficultyRunStart, ARestartOfThePlayersEndsTheRunAndPutsTheGameBack) {
    ASSERT_NE(run, nullptr);
    run->START_VERIFICATION();
    run->reset_verification();
    engine.frames(1);
    // The failed try turns the direction to 1, so the -1 expected after the end shows that the
    // search really was put back.
    EventsManager::Raise(OnPlayerDeath{});
    engine.frames(1);
    ASSERT_EQ(run->search().direction, 1);

    run->end_by_player();
    EXPECT_FALSE(GlobalSettings::VERIFYING_LEVELS);
    EXPECT_FALSE(run->TESTING_VERIFICATION_NOW());
    EXPECT_EQ(run->search().direction, -1);
    EXPECT_EQ(game_time().scale(), 1);
    EXPECT_THAT(texts_on_screen(), Contains(HasSubstr("ended by a restart")));
    // Taken after the run has ended; a death handled later would move the search away from this
    // offset.
    const int offset = run->search().tap_time_offset;
    EventsManager::Raise(OnPlayerDeath{});
    engine.frames(30);
    EXPECT_EQ(run->search().tap_time_offset, offset) << "the death listener is gone";
    EXPECT_EQ(run->search().direction, -1);
}

TEST_F(DifficultyRunStart, LeavingTheLevelEndsTheRunAndItsSpeed) {
    ASSERT_NE(run, nullptr);
    run->START_VERIFICATION();
    EXPECT_TRUE(run->refusal().empty());
    EXPECT_TRUE(GlobalSettings::VERIFYING_LEVELS);
    EXPECT_TRUE(run->TESTING_VERIFICATION_NOW());
    EXPECT_EQ(run->search().tap_time_offset, 0) << "the first try waits for the level's reset";
    engine.frames(1);
    // The speed shows only after a frame has passed since the start.
    EXPECT_EQ(game_time().scale(), 100);
    // The display counts from one: the first of the two taps at 150 and 400.
    EXPECT_THAT(texts_on_screen(), Contains(" tap : 1/2"));

    // The run goes with its node, so only global state is read from here on.
    run->node().destroy();
    EXPECT_FALSE(GlobalSettings::VERIFYING_LEVELS);
    EXPECT_EQ(game_time().scale(), 1);
}

} // namespace
} // namespace zuv::ultimate_verification
