/*
 * Checks when the trails behind the player start, how many run together, which material they use
 * and what ends them. Most of the tests raise the event of a touched cell instead of steering the
 * player to it, then run frames and count the active pool objects by tag. The trails hang below
 * the node of the level schematic under the name of their pool tag, which is how a test gets at a
 * single one. TrailManager keeps static flags, so a trail that ends badly could block later ones.
 */
#include "core/disc/level_schematic_manager.h"
#include "core/pool/object_pooler.h"
#include "effects/colours/theme.h"
#include "effects/trails/trail_controller.h"
#include "effects/trails/trail_manager.h"
#include "engine/render/line_renderer.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

#include <vector>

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
    static std::vector<const TRAIL_controller*> trails(const char* tag) {
        std::vector<const TRAIL_controller*> found;
        // Looks at direct children only, and skips the inactive ones, which are not running.
        for (const auto& child : LevelSchematicManager::find()->node().children_view()) {
            if (child->active() && child->name() == tag) {
                found.push_back(child->get<TRAIL_controller>());
            }
        }
        return found;
    }
};

TEST_F(Trails, JumpsRunSideBySideAndASpeedTrailRunsAlone) {
    // Two touches of each kind show the rule: a second jump adds a trail, while a second speed or
    // sticky touch is ignored as long as the first trail is flagged as running.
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
    // The first speed trail is still active, because the landing ended only the jumps; with its
    // flag cleared, the new touch adds a second.
    EXPECT_EQ(running("TRAILS_speed"), 2);
}

/// The material is the kind's shared one, so a trail takes each theme's colour; the textured theme draws all alike.
TEST_F(Trails, TakeTheMaterialOfTheirKind) {
    touch(CELL_ID::SPEED);
    ASSERT_EQ(trails("TRAILS_speed").size(), 1U);
    // Compares the material itself and not its colour: a copy with the same colour would not
    // follow a change of theme.
    EXPECT_EQ(trails("TRAILS_speed")[0]->line().material, Colours::plain_material(CELL_ID::SPEED));

    Level level = floor_level();
    level.set_background(Colours::textured_theme);
    open(level);
    touch(CELL_ID::SPEED);
    ASSERT_EQ(trails("TRAILS_speed").size(), 1U);
    EXPECT_EQ(trails("TRAILS_speed")[0]->line().material, Colours::block_material(CELL_ID::NORMAL));
    // Guards the check above: if the two materials were one and the same, it could not tell the
    // textured look from the plain one.
    EXPECT_NE(Colours::block_material(CELL_ID::NORMAL), Colours::plain_material(CELL_ID::NORMAL));
}

TEST_F(Trails, ALevelLeftWhileATrailRanDoesNotHoldUpTheNext) {
    touch(CELL_ID::SPEED);
    // Opened while the speed trail still runs. A flag left over from the old level would make the
    // next touch start nothing, and a trail left over would raise the count to 2.
    open(floor_level());
    touch(CELL_ID::SPEED);
    EXPECT_EQ(running("TRAILS_speed"), 1);
}

TEST_F(Trails, AStickyTrailEndsOnALandingAfterTheModeChanged) {
    touch(CELL_ID::STICKY);
    EventsManager::Raise(BasePhysicsHandlerChange{});
    // A hit with a positive velocity does not count as the landing: after 60 frames, ample time
    // for a fade, the trail still runs. The same hit with -3 ends it.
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
    // A warp trail needs no landing; it runs out by itself.
    EXPECT_EQ(running("TRAILS_warp"), 0);
}

/// A boost that outlasts a teleport: its trail stops at the old place and a new one starts from the new place.
TEST_F(Trails, ASpeedTrailStartsAgainAfterATeleportWithinItsBoost) {
    open(floor_level(
        {{6, 4, CELL_ID::SPEED}, {6, 8, CELL_ID::TELEPORT}, {9, 20, CELL_ID::TELEPORT}, {7, 28, CELL_ID::COIN}}));
    const int& teleports = count<WarpEvent_finished>();
    start();
    // Stops right at the teleport, while the old trail is still active beside the new one.
    run_until([&teleports] { return teleports > 0; });
    ASSERT_EQ(teleports, 1);
    // The boost has to outlast the teleport, or there would be no reason for a second trail.
    ASSERT_TRUE(attempt().state().boost.is_active());
    const auto speed_trails = trails("TRAILS_speed");
    ASSERT_EQ(speed_trails.size(), 2U);
    // Separate recordings keep the new trail from drawing a line across from the old place.
    EXPECT_NE(speed_trails[0]->recording(), speed_trails[1]->recording());
    EXPECT_TRUE(TrailManager::speed_trail_active);
}

TEST_F(Trails, TheLastCoinFadesThemAndAResetRemovesThemAtOnce) {
    touch(CELL_ID::FLOAT);
    touch(CELL_ID::JUMP);
    frames(5);
    game().Reset();
    // No frame has run since the reset, so the trails are removed at once and not faded. After the
    // win below, the trail is still there at first and gone only after its fade.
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
