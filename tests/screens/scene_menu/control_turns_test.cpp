/*
 * Tests the click and turn components on bare nodes of a test engine, with no screen or game
 * around them. A test calls a component's click method directly, or lets frames pass, and then
 * reads the node's active flag or its angle through z_angle.
 */
#include "engine/math/vectors.h"
#include "engine/scene/world.h"
#include "screens/scene_menu/control_turns.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zuv {
namespace {

/// The node's turn about z, in degrees within (-180, 180].
float z_angle(const Node& node) {
    // Turning the x axis and measuring where it lands gives the angle whatever form the rotation
    // is stored in: a quarter turn sends (1, 0, 0) to (0, 1, 0), and atan2(1, 0) is 90 degrees.
    const Vec3 x = node.rotation() * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x) * 180 / 3.14159265F;
}

class ControlTurns : public testing::Test, public TestEngine {};

TEST_F(ControlTurns, AnEnablerHidesItsObjectsAtTheFirstClickShowsThemAtTheSecondAndTurnsHalfATurnEachTime) {
    Node& first = scene.add_child("first");
    Node& second = scene.add_child("second");
    Node& arrow = scene.add_child("arrow");
    auto& enabler = arrow.add<UIEnabler>(std::vector<Ref<Node>>{&first, &second});

    enabler.OnClick();
    EXPECT_FALSE(first.active());
    EXPECT_FALSE(second.active());
    EXPECT_FALSE(enabler.objectsActive);
    // Rounding may put half a turn at 180 or just above -180, so only its size is compared.
    EXPECT_NEAR(std::abs(z_angle(arrow)), 180, 0.01);

    second.destroy();
    frames();
    enabler.OnClick();
    EXPECT_TRUE(first.active()) << "an object that has gone is passed over";
    EXPECT_TRUE(enabler.objectsActive);
    EXPECT_NEAR(z_angle(arrow), 0, 0.01);
}

TEST_F(ControlTurns, ToggleObjectActiveShowsTheHiddenAndHidesTheShown) {
    Node& panel = scene.add_child("panel");
    ToggleObjectActive::ToggleObject(panel);
    EXPECT_FALSE(panel.active());
    ToggleObjectActive::ToggleObject(panel);
    EXPECT_TRUE(panel.active());
}

TEST_F(ControlTurns, RotateObjectTurnsClockwiseAtItsRateInScaledTime) {
    struct Case {
        float time_scale;
        float rate;
        float expected_degrees;
    };
    // The expected degrees take 60 frames as one second: rate 30 at scale 0.5 gives 30 * 0.5 = 15
    // degrees, negative because clockwise is negative about z.
    for (const Case& c : {Case{1, 30, -30}, Case{0.5F, 30, -15}, Case{0, 30, 0}, Case{1, -60, 60}}) {
        Node& turning = scene.add_child("turning");
        turning.add<RotateObject>().rotationRatePerSeconds = c.rate;
        world().time().set_scale(c.time_scale);
        frames(60);
        EXPECT_NEAR(z_angle(turning), c.expected_degrees, 0.05) << "at time scale " << c.time_scale;
        turning.destroy();
    }
    world().time().set_scale(1);
}

TEST_F(ControlTurns, RotateOnClickAddsItsAngleAtEachClick) {
    Node& dial = scene.add_child("dial");
    dial.set_angle(10);
    auto& turn = dial.add<RotateOnClick>(45);
    turn.OnRotateClicked();
    EXPECT_NEAR(z_angle(dial), 55, 0.01);
    turn.OnRotateClicked();
    EXPECT_NEAR(z_angle(dial), 100, 0.01);
}

} // namespace
} // namespace zuv
