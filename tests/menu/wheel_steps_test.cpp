#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "menu/menu_steps.h"
#include "menu/wheel_turn.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/intro.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zuv {
namespace {

using namespace Create_Main_Menu;

// However far the place jumps, even over two turns, the wheel takes the short way and arrives there.
TEST(WheelTurn, ArrivesAtEveryJumpTheShortWay) {
    for (const float jump : {0.0F, 45.0F, -45.0F, 180.0F, 270.0F, 360.0F, 540.0F, -540.0F, 719.0F}) {
        SCOPED_TRACE(jump);
        const float start = 90;
        const float goal = wheel_turn::nearest_equivalent(start, start + jump);
        EXPECT_LE(std::abs(goal - start), 180.0F);
        EXPECT_NEAR(std::remainder(goal - (start + jump), 360.0F), 0.0F, 1e-3F);
        wheel_turn::Turn turn{.angle = start};
        int frames = 0;
        while (turn.angle != goal && frames < 200) {
            turn.towards(goal, wheel_turn::Turn::acceleration, wheel_turn::Turn::title_deceleration);
            turn.settle(goal);
            ++frames;
        }
        EXPECT_EQ(turn.angle, goal);
        EXPECT_EQ(turn.speed, 0.0F);
    }
}

// The speed builds up by at most the acceleration a frame and never carries a wheel past its place: slowly while
// the menus navigate by themselves, briskly under the player's hand.
TEST(WheelTurn, SpeedBuildsUpAndSettlesWithoutOvershoot) {
    for (const float acceleration : {wheel_turn::Turn::acceleration, wheel_turn::Turn::auto_navigation_acceleration}) {
        SCOPED_TRACE(acceleration);
        wheel_turn::Turn turn{};
        const float goal = -135;
        float previous_speed = 0;
        for (int frame = 0; frame < 400 && turn.angle != goal; ++frame) {
            turn.towards(goal, acceleration, wheel_turn::Turn::page_deceleration);
            EXPECT_LE(std::abs(turn.speed) - std::abs(previous_speed), acceleration + 1e-4F);
            EXPECT_GE(turn.angle, goal) << "no overshoot";
            previous_speed = turn.speed;
            turn.settle(goal);
        }
        EXPECT_EQ(turn.angle, goal);
    }
    // Automatic navigation starts far more gently: after ten frames it has covered a fraction of the way.
    wheel_turn::Turn brisk{};
    wheel_turn::Turn gentle{};
    for (int frame = 0; frame < 10; ++frame) {
        brisk.towards(180, wheel_turn::Turn::acceleration, wheel_turn::Turn::title_deceleration);
        gentle.towards(180, wheel_turn::Turn::auto_navigation_acceleration, wheel_turn::Turn::title_deceleration);
    }
    EXPECT_GT(brisk.angle, 100.0F);
    EXPECT_LT(gentle.angle, 25.0F);
}

TEST(WheelTurn, StepsWrapAroundTheWheel) {
    struct Case {
        int place, by, count, expected;
    };
    for (const Case& c : {Case{0, -1, 8, 7}, {7, 1, 8, 0}, {3, 1, 8, 4}, {0, -1, 10, 9}, {0, 1, 1, 0}, {2, 1, 0, 0}}) {
        EXPECT_EQ(wheel_turn::stepped(c.place, c.by, c.count), c.expected) << c.place << " by " << c.by;
    }
}

class MenuSteps : public testing::Test {
protected:
    void SetUp() override {
        menu_type = MenuType::title;
        index_to_rotate_to = 0;
        Rotate_main_menus::sub_menu_index = {};
        number_of_menus = 10;
        play_button_active = true;
        current_menu_zoom_layer = 1;
        Transition_Manager::TRANSITIONING = false;
        INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive();
        POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
    }
    void TearDown() override { Transition_Manager::reset(); }
};

// On the title wheel a step moves only the selected wedge; in a sub-menu only that menu's page.
TEST_F(MenuSteps, StepTheOpenWheelOnly) {
    rotate_menu_left();
    EXPECT_EQ(index_to_rotate_to, 7);
    rotate_menu_right();
    EXPECT_EQ(index_to_rotate_to, 0);
    EXPECT_EQ(Rotate_main_menus::sub_menu_index, (std::array<int, 10>{}));

    menu_type = MenuType::play;
    rotate_menu_left();
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[2], 9);
    EXPECT_EQ(index_to_rotate_to, 0);
    // The latch holds back presses, not steps.
    play_button_active = false;
    rotate_menu_right();
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[2], 0);
}

// An unselected wedge is turned to by the first press and entered by the second; explore and competitions fetch
// their lists first, so they open at once.
TEST_F(MenuSteps, AWedgeTurnsOnTheFirstPressAndEntersOnTheSecond) {
    EXPECT_EQ(wedge_press(3), WedgePress::turns);
    EXPECT_EQ(index_to_rotate_to, 3);
    EXPECT_EQ(wedge_press(3), WedgePress::enters);
    for (const int at_once : {1, 5}) {
        index_to_rotate_to = 0;
        EXPECT_EQ(wedge_press(at_once), WedgePress::enters) << at_once;
        EXPECT_EQ(index_to_rotate_to, at_once);
    }
}

TEST_F(MenuSteps, AWedgeIgnoresPressesWhileTheMenuIsBusy) {
    const std::vector<std::function<void()>> busy{
        [] { play_button_active = false; },
        [] { Transition_Manager::TRANSITIONING = true; },
        [] { current_menu_zoom_layer = 2; },
        [] { POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::NOTIFICATION; },
    };
    for (std::size_t i = 0; i < busy.size(); ++i) {
        SetUp();
        busy[i]();
        EXPECT_EQ(wedge_press(2), WedgePress::ignored) << i;
        EXPECT_EQ(index_to_rotate_to, 0) << i;
    }
}

} // namespace
} // namespace zuv
