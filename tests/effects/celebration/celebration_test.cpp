/*
 * Plays a level to its last coin and checks when, and how often, the celebration ends in
 * OnLevelCompleteEvent. Two listeners note the step of the win and of the completion from a shared
 * counter, so a test can compare their distance with the expected delay. The tests let the delay
 * run out, cut it short by a key or a button, or cancel it with a reset; the last one measures the
 * disc's turn meanwhile.
 */
#include "core/disc/level_schematic_manager.h"
#include "core/status/current_popup.h"
#include "effects/celebration/celebration_manager.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv {
namespace {

/// Counts steps after the player's, so that the step of an event it raises is not counted yet.
class StepCounter final : public Component {
public:
    int steps = 0;
    void on_step() override { ++steps; }
};

class Celebration : public testing::Test, public TestLevelScene {
protected:
    Celebration() {
        // Registered once per test on the persistent node, these listeners serve every level that
        // the test opens.
        EventsManager::AddListener<OnAllCoinsCollected>(world().persistent(), [this] { won_at = counter.steps; });
        EventsManager::AddListener<OnLevelCompleteEvent>(world().persistent(), [this] {
            ++completions;
            completed_at = counter.steps;
        });
    }

    /// Plays a level with one coin to its last coin.
    void win(Level level = floor_level({{7, 5, CELL_ID::COIN}})) {
        open(level);
        start();
        play_to_the_end();
        ASSERT_EQ(attempt().outcome(), Outcome::won);
    }

    // The node owns the counter; the fixture only refers to it.
    StepCounter& counter = world().persistent().add_child().add<StepCounter>();
    int won_at = -1;
    int completed_at = -1;
    int completions = 0;
};

TEST_F(Celebration, EndsByItselfOnceOnTheStepAfterItsDelay) {
    struct Case {
        int camera_effect;
        int shape_effect; ///< -1 for none.
        /// What the level holds for that effect: only 1 switches it on.
        int shape_value;
        // One step more than the delay itself: 288 + 1 or 576 + 1.
        int steps;
    };
    // The shape value 2 does not switch its effect on, so that case keeps the short delay. The
    // last case repeats the first to show that a longer delay does not carry over.
    for (const Case& length : {Case{0, -1, 0, 289}, {3, -1, 0, 577}, {0, 2, 1, 577}, {0, 4, 2, 289}, {0, -1, 0, 289}}) {
        SCOPED_TRACE(length.steps);
        const Level plain = floor_level({{7, 5, CELL_ID::COIN}});
        std::vector<int> values(plain.values().begin(), plain.values().end());
        values[level_index::camera_effect] = length.camera_effect;
        if (length.shape_effect >= 0) {
            values[level_index::shape_effects + length.shape_effect] = length.shape_value;
        }
        // Cleared before the win, or run_until would stop at once on the previous case's
        // completion.
        completions = 0;
        win(*Level::from_values(values));
        run_until([this] { return completions > 0; });
        EXPECT_EQ(completed_at - won_at, length.steps);
        // Gives a second completion time to show itself.
        frames(700);
        EXPECT_EQ(completions, 1);
    }
}

TEST(CelebrationDelay, OnlyTheTwoLengthsAreTaken) {
    CelebrationManager::set_delay_time(2);
    // A length of 3 is ignored, so the 576 set by the 2 before it stays.
    CelebrationManager::set_delay_time(3);
    EXPECT_EQ(CelebrationManager::win_screen_delay, 576);
    CelebrationManager::set_delay_time(1);
    EXPECT_EQ(CelebrationManager::win_screen_delay, 288);
}

TEST_F(Celebration, ATapOrItsButtonEndsItOnce) {
    win();
    frames(30);
    key(Key::space);
    EXPECT_EQ(completions, 1);

    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::INGAME;
    game().Reset();
    win();
    frames(30);
    // The press ends it, and the release then clicks the button.
    ASSERT_TRUE(press("continue"));
    frames(700);
    // The count runs on from the first win, so 2 means one completion for press and release
    // together.
    EXPECT_EQ(completions, 2);
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
}

TEST_F(Celebration, AResetCancelsIt) {
    win();
    frames(100);
    game().Reset();
    frames(700);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(CelebrationManager::find()->is_running());
}

TEST_F(Celebration, TheDiscTurnsOnAfterItsEndUntilTheReset) {
    const auto turn_of_a_frame = [this] {
        const Node& disc = LevelSchematicManager::find()->node();
        const float before = disc.angle();
        frames();
        // The remainder brings the difference into -180 to 180, so a turn from 359.9 to 0.1 reads
        // as 0.2 and not as -359.8.
        return std::remainder(disc.angle() - before, 360.0F);
    };
    win();
    frames(5);
    EXPECT_NEAR(turn_of_a_frame(), 0.20833332F, 1e-4);
    run_until([this] { return completions > 0; });
    frames(60);
    EXPECT_NEAR(turn_of_a_frame(), 0.20833332F, 1e-4);

    // A wall since the reset turns it the other way.
    game().Reset();
    open(floor_level({{7, 5, CELL_ID::COIN}}));
    start();
    // Raised after the reset and the start, so it belongs to the attempt whose win decides the
    // direction.
    EventsManager::Raise(OnWallHitEvent{});
    play_to_the_end();
    frames(5);
    EXPECT_NEAR(turn_of_a_frame(), -0.20833332F, 1e-4);
}

} // namespace
} // namespace zuv
