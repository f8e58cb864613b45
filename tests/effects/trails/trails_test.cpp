#include "core/pool/object_pooler.h"
#include "effects/trails/trail_controller.h"
#include "effects/trails/trail_manager.h"
#include "engine/render/line_renderer.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

class Trails : public testing::Test, public TestLevelScene {
protected:
    Trails() {
        // Waiting for the start, so that play brings no landings of its own.
        open(floor_level({{7, 20, CELL_ID::COIN}}));
    }

    static void touch(CELL_ID cell) { EventsManager::Raise(SpecialAbilityEvent{cell}); }
    static int running(const char* tag) { return OBJECT_POOLER::SharedInstance->num_objects_active(tag); }
};

TEST_F(Trails, JumpsRunSideBySideAndASpeedTrailRunsAlone) {
    touch(CELL_ID::JUMP);
    touch(CELL_ID::JUMP);
    touch(CELL_ID::SPEED);
    touch(CELL_ID::SPEED);
    touch(CELL_ID::STICKY);
    touch(CELL_ID::STICKY);
    EXPECT_EQ(running("TRAILS_jump"), 2);
    EXPECT_EQ(running("TRAILS_speed"), 1);
    EXPECT_EQ(running("TRAILS_stick"), 1);

    // The jump trails end on the landing; the end of their fade clears every flag, so another speed trail may start.
    EventsManager::Raise(OnCeilingOrFloorHit{});
    frames(60);
    EXPECT_EQ(running("TRAILS_jump"), 0);
    EXPECT_FALSE(TrailManager::speed_trail_active);
    touch(CELL_ID::SPEED);
    EXPECT_EQ(running("TRAILS_speed"), 2);
}

TEST_F(Trails, ALevelLeftWhileATrailRanDoesNotHoldUpTheNext) {
    touch(CELL_ID::SPEED);
    open(floor_level());
    touch(CELL_ID::SPEED);
    EXPECT_EQ(running("TRAILS_speed"), 1);
}

TEST_F(Trails, AStickyTrailEndsOnALandingAfterTheModeChanged) {
    touch(CELL_ID::STICKY);
    EventsManager::Raise(BasePhysicsHandlerChange{});
    EventsManager::Raise(OnCeilingOrFloorHit{.yVelocityBeforeHit = 3});
    frames(60);
    EXPECT_EQ(running("TRAILS_stick"), 1);
    EventsManager::Raise(OnCeilingOrFloorHit{.yVelocityBeforeHit = -3});
    frames(60);
    EXPECT_EQ(running("TRAILS_stick"), 0);
}

TEST_F(Trails, ATeleportDrawsOneJumpAndSaysSo) {
    const int& finished = count<WarpEvent_finished>();
    touch(CELL_ID::TELEPORT);
    frames(3);
    EXPECT_EQ(finished, 1);
    frames(60);
    EXPECT_EQ(running("TRAILS_warp"), 0);
}

TEST_F(Trails, TheLastCoinFadesThemAndAResetRemovesThemAtOnce) {
    touch(CELL_ID::FLOAT);
    touch(CELL_ID::JUMP);
    frames(5);
    game().Reset();
    EXPECT_EQ(running("TRAILS_float") + running("TRAILS_jump"), 0);

    start();
    touch(CELL_ID::FLOAT);
    play_to_the_end();
    ASSERT_EQ(attempt().outcome(), Outcome::won);
    EXPECT_EQ(running("TRAILS_float"), 1);
    frames(60);
    EXPECT_EQ(running("TRAILS_float"), 0);
}

} // namespace
} // namespace zuv
