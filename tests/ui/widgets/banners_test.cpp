/*
 * Checks timed widgets that appear over the menus: the sliding menu, unlock celebrations, the
 * shake, the competition countdown and the information strip. Most of the tests concern
 * celebrations, which run for a number of frames, block the pop-up stack meanwhile and then call a
 * follow-up registered for their kind. Follow-ups and the hooks to the menus' camera and canvas
 * are static, so tests install their own before starting a celebration. Strings and vectors filled
 * by those callbacks record order and count.
 */
#include "core/status/open_menu.h"
#include "engine/render/painter.h"
#include "engine/widgets/canvas.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/competition_countdown.h"
#include "ui/widgets/info_banner.h"
#include "ui/widgets/slide_menu_on_off.h"
#include "ui/widgets/unlock_celebration.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zuv {
namespace {

class Banners : public testing::Test, public TestEngine {};

TEST_F(Banners, ASlideOutDuringASlideInLeavesTheScreenAndComesBackWhenAsked) {
    int left = 0;
    auto& slide = scene.add_child().add<slide_menu_on_off>(1136, [&] { ++left; });
    // Three frames leave the slide-in unfinished, so the slide-out has to take over from a menu in
    // motion. The callback counts departures only, which is why it stays at 1 after the return.
    frames(3);
    slide.slide_off_screen();
    frames(60);
    EXPECT_FALSE(slide.sliding());
    EXPECT_EQ(slide.y(), -1136);
    EXPECT_EQ(left, 1);

    slide.slide_on_screen();
    frames(60);
    EXPECT_FALSE(slide.sliding());
    // The slide in may come to rest slightly short of 0, so the test accepts a remainder of less
    // than 5.
    EXPECT_GT(slide.y(), -5);
    EXPECT_EQ(left, 1);
}

TEST_F(Banners, ACelebrationLastsByItsKindAndASecondOneFinishesTheFirst) {
    std::string done;
    using enum Congratulations::Unlock;
    Congratulations::set_follow_up(world, [&](int index) { done += "world " + std::to_string(index) + ";"; });
    Congratulations::set_follow_up(canvas_size, [&](int) { done += "canvas;"; });
    auto& celebration = scene.add_child().add<Congratulations>(scene);

    // A canvas size celebration lasts ten frames: the follow-up is still missing after nine and
    // runs on the tenth. Until then the pop-up flag is 1, and it drops to 0 at the end.
    celebration.unlock_padlock(canvas_size, 0, 0, 0);
    EXPECT_EQ(POP_UP_generic::first_pop_up_onscreen, 1);
    frames(9);
    EXPECT_EQ(done, "");
    frames();
    EXPECT_EQ(done, "canvas;");
    EXPECT_FALSE(Congratulations::unlocking);
    EXPECT_EQ(POP_UP_generic::first_pop_up_onscreen, 0);

    celebration.unlock_padlock(world, 1, 0, 60);
    frames(30);
    // Starting a second celebration runs the first one's follow-up at once, 30 frames early, so no
    // unlock is lost. The 60 frames at the end show that the interrupted one does not finish a
    // second time.
    celebration.unlock_padlock(canvas_size, 0, 0, 0);
    EXPECT_EQ(done, "canvas;world 1;");
    EXPECT_TRUE(Congratulations::unlocking);
    frames(10);
    EXPECT_EQ(done, "canvas;world 1;canvas;");
    frames(60);
    EXPECT_EQ(done, "canvas;world 1;canvas;");
}

TEST_F(Banners, ACelebrationRemovesThePanelThatShowedTheItemLockedBeforeItIsBuiltAgain) {
    // The reference becomes empty when its node is destroyed. The follow-up can therefore tell
    // whether the old panel went before the point where a new one would be built.
    Ref<Node> stale = &scene.add_child("canvas sizes");
    POP_UP_generic::register_panel(POP_UP_generic::PanelSlot::canvas_size, *stale);
    bool gone_before_rebuild = false;
    Congratulations::set_follow_up(Congratulations::Unlock::canvas_size, [&](int) { gone_before_rebuild = !stale; });
    auto& celebration = scene.add_child().add<Congratulations>(scene);
    celebration.unlock_padlock(Congratulations::Unlock::canvas_size, 0, 0, 0);
    frames(10);
    EXPECT_TRUE(gone_before_rebuild);
    POP_UP_generic::reset_stack();
}

TEST_F(Banners, APurchasePopUpThatClosesWithAnUnlockCodeCelebratesThatKind) {
    std::string done;
    using enum Congratulations::Unlock;
    Congratulations::set_follow_up(world, [&](int) { done += "world;"; });
    Congratulations::set_follow_up(profile_colour, [&](int) { done += "colour;"; });
    scene.add_child().add<Congratulations>(scene);
    POP_UP_generic::fill_standard_close_actions();
    // Only the second case uses this position. The world unlock has its own place at (0, 60),
    // whatever these two values hold.
    POP_UP_generic::congrats_x = 120;
    POP_UP_generic::congrats_y = -40;

    const struct {
        POP_UP_generic::CloseAction code;
        Vec2 at;
        int frames;
        std::string follow_up;
    } cases[] = {
        {POP_UP_generic::CloseAction::unlock_padlock_1, {0, 60}, 60, "world;"},
        {POP_UP_generic::CloseAction::unlock_padlock_6, {120, -40}, 10, "colour;"},
    };
    // The last field is bound as length, because a variable called frames would hide the fixture's
    // function that the loop calls.
    for (const auto& [code, at, length, follow_up] : cases) {
        done.clear();
        const PopUp pop_up = open_panel(POP_UP_generic::POPUP_TYPE::CONFIRM_PURCHASE, PanelTemplate::small, scene);
        frames(17);
        pop_up.animator.start_close_transition(code);
        // The celebration starts from the closing pop-up rather than from a direct call, so by now
        // it must be running at the position for its code.
        frames(21);
        EXPECT_TRUE(Congratulations::unlocking);
        EXPECT_EQ(Vec2(Congratulations::temp_x, Congratulations::temp_y), at);
        frames(length);
        EXPECT_EQ(done, follow_up);
        POP_UP_generic::reset_stack();
    }
    POP_UP_generic::congrats_x = 0;
    POP_UP_generic::congrats_y = 0;
}

TEST_F(Banners, AWorldUnlockLeansTheCameraInThenBurstsOverTheWheelAndPushesTheCameraBack) {
    Node& unlock_canvas = scene.add_child("unlock canvas");
    auto& overlay = unlock_canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    std::vector<float> depths;
    std::vector<float> targets;
    // These hooks capture locals by reference and are cleared at the end of the test, together
    // with the camera's resting depth.
    Congratulations::hands = {.canvas_unlock_world_parent = [&] { return &unlock_canvas; },
                              .change_cam_z = [&](float depth) { depths.push_back(depth); },
                              .change_cam_z_target = [&](float depth) { targets.push_back(depth); }};
    Congratulations::cam_z_target_sub_menu = -100;
    // The canvas must still be empty when the follow-up runs, so the explosion is added only after
    // it.
    Congratulations::set_follow_up(Congratulations::Unlock::world,
                                   [&](int) { EXPECT_EQ(unlock_canvas.child_count(), 0); });
    auto& celebration = scene.add_child().add<Congratulations>(scene);

    celebration.unlock_padlock(Congratulations::Unlock::world, 0, 0, 60);
    // Each frame of the lean reports one depth, and each is lower than or equal to the one before.
    // The sixtieth frame reports two, the last lean step and the burst, which makes 61.
    frames(59);
    ASSERT_EQ(depths.size(), 59U);
    EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater{}));
    EXPECT_EQ(unlock_canvas.child_count(), 0);
    frames();
    // Sixty fortieths of the way cover about 78 % of the 20 units, then the burst puts the camera 50 beyond its rest.
    ASSERT_EQ(depths.size(), 61U);
    // Covering a fortieth of the remaining distance per frame leaves (39/40)^60, about 0.22, of it
    // after 60 frames. The camera is then near -115.6, and the burst sets it to -100 + 50 = -50.
    EXPECT_NEAR(depths[59], -100 - 0.78F * 20, 0.1F);
    EXPECT_EQ(depths.back(), -50);
    EXPECT_THAT(targets, testing::ElementsAre(-100));
    ASSERT_EQ(unlock_canvas.child_count(), 1);
    Node& explosion = *unlock_canvas.children().front();
    EXPECT_EQ(explosion.position(), Vec3(0, 500, -20));
    EXPECT_GT(explosion.child_count(), 0);
    // The menus' canvas covers what the cameras draw, so the rings are drawn with it.
    Painter painter;
    overlay.draw(painter);
    EXPECT_GT(painter.draw_calls(), 0);

    // The rings thin out and the explosion goes with them; one on the title wheel leaves the camera alone.
    frames(120);
    EXPECT_EQ(unlock_canvas.child_count(), 0);
    Congratulations::create_explosion_large_MAIN_MENU();
    EXPECT_EQ(unlock_canvas.child_count(), 1);
    EXPECT_EQ(depths.size(), 61U);
    Congratulations::hands = {};
    Congratulations::cam_z_target_sub_menu = 0;
}

TEST_F(Banners, TheWheelStaysStillDuringACelebration) {
    std::vector<bool> swipes;
    Congratulations::hands = {.set_can_swipe = [&](bool can_swipe) { swipes.push_back(can_swipe); }};
    auto& celebration = scene.add_child().add<Congratulations>(scene);
    celebration.unlock_padlock(Congratulations::Unlock::palette_cell, 0, 0, 0);
    frames(10);
    // Exactly two calls are expected: swiping goes off at the start and comes back on at the end,
    // with no repeats in between.
    EXPECT_THAT(swipes, testing::ElementsAre(false, true));
    Congratulations::hands = {};
}

TEST_F(Banners, AWorldUnlockBeforeTheMenusHoldTheirCanvasAndCameraStillEnds) {
    auto& celebration = scene.add_child().add<Congratulations>(scene);
    // No hooks are installed, so there is neither a canvas for the explosion nor a camera to move.
    // The celebration must still end on its sixtieth frame, and the direct call below must cope
    // with the same gap.
    celebration.unlock_padlock(Congratulations::Unlock::world, 0, 0, 60);
    frames(60);
    EXPECT_FALSE(Congratulations::unlocking);
    Congratulations::create_explosion_large_MAIN_MENU();
}

TEST_F(Banners, AShakeSpansATenthOfAUnitMoreEachFrame) {
    Node& picture = scene.add_child();
    picture.set_position(5, 7);
    auto& shake = picture.add<congrats_shake_explode>();
    for (int frame = 1; frame <= 100; ++frame) {
        frames();
        // The offset is measured from the position the node had when the shake was added, so a
        // shake moves around (5, 7) and not around the origin. After 100 frames the range is 100 ×
        // 0.1 = 10.
        EXPECT_LE(std::abs(picture.position().x - 5), shake.shake_range());
        EXPECT_LE(std::abs(picture.position().y - 7), shake.shake_range());
    }
    EXPECT_NEAR(shake.shake_range(), 10, 1e-3);
}

TEST_F(Banners, ACountdownReadsDaysToSecondsAndStopsAtZero) {
    // The sum is 93784 seconds: one day, two hours, three minutes and four seconds. Days take a
    // third digit when they need one, and a negative time reads as zero.
    EXPECT_EQ(countdown_text(86400 + 2 * 3600 + 3 * 60 + 4), "01:02:03:04");
    EXPECT_EQ(countdown_text(100 * 86400), "100:00:00:00");
    EXPECT_EQ(countdown_text(0), "00:00:00:00");
    EXPECT_EQ(countdown_text(-75), "00:00:00:00");
}

TEST_F(Banners, TheInformationStripKeepsItsNoticeAndStaysAwayFromTheCreateMenu) {
    Text_Data::SETUP_cloud_save_inactive_no_internet_connection = "offline";
    Text_Data::SETUP_cloud_save_progress_not_saved = "not saved";
    auto& info = scene.add_child().add<INFO>(scene);
    EXPECT_FALSE(info.shown());
    info.cloud_save_inactive(2);
    EXPECT_TRUE(info.shown());
    EXPECT_EQ(info.text(), "offline\nnot saved");
    info.hide_info();
    // Codes 2 and 3 give the same notice, and hiding the strip does not stop a later call from
    // showing it again.
    info.cloud_save_inactive(3);
    EXPECT_EQ(info.text(), "offline\nnot saved");
    EXPECT_TRUE(info.shown());

    info.hide_info();
    // The strip checks the open menu when it is asked to show. The static menu type goes back to
    // the title afterwards.
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::create;
    info.cloud_save_inactive(2);
    EXPECT_FALSE(info.shown());
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
}

} // namespace
} // namespace zuv
