#include "core/status/open_menu.h"
#include "engine/widgets/inspection.h"
#include "menu/menu_drag.h"
#include "support/test_game.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

// A drag turns the wheel one place whatever its length, a click where the wheel is turns nothing, and the release
// of a drag presses nothing.
TEST(MenuDrag, TurnsOnePlacePerDragAndNoneForAClick) {
    TestGame game;
    game.pass_the_first_intro();
    ASSERT_EQ(Create_Main_Menu::index_to_rotate_to, 0);
    game.click({900, 300});
    game.frames(5);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 0);

    game.drag({1000, 300}, {100, 300}, 20);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 1) << "a long drag to the left brings the next wedge";
    game.drag({300, 300}, {500, 300}, 10);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 0);

    // Over the play wedge's plate and back: the release lands where the press began, but the drag has turned.
    game.drag({640, 520}, {340, 520}, 10);
    game.drag({340, 520}, {640, 520}, 10);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::title);
}

// The offset is the drag's share of the screen's height, 90 degrees a half height on the title wheel and 50 on a
// sub-menu; only more than 6 degrees steps. At 720 pixels high that is 24 pixels on the title and 43.2 on a page.
TEST(MenuDrag, StepsPastSixDegreesOfTheWheelsOwnScale) {
    TestGame game;
    game.pass_the_first_intro();
    for (const auto& [pixels, steps] : {std::pair{23.0F, false}, std::pair{26.0F, true}}) {
        Create_Main_Menu::index_to_rotate_to = 0;
        game.frames(40);
        game.drag({700, 300}, {700 - pixels, 300}, 4);
        EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, steps ? 1 : 0) << pixels;
    }
    Create_Main_Menu::index_to_rotate_to = 0;
    game.frames(40);
    ASSERT_TRUE(game.press("play"));
    game.frames(60);
    for (const auto& [pixels, page] : {std::pair{42.0F, 0}, std::pair{45.0F, 1}}) {
        game.drag({700, 300}, {700 - pixels, 300}, 4);
        game.frames(20);
        EXPECT_EQ(Rotate_main_menus::sub_menu_index[2], page) << pixels;
    }
}

// Past 10 pixels a drag is a swipe: its release over a button presses nothing, and presses are taken again from
// the third frame after it. A tutorial holds the wheel and its wedges still.
TEST(MenuDrag, ASwipeHoldsPressesBackUntilTheThirdFrameAfterItsRelease) {
    TestGame game;
    game.pass_the_first_intro();
    TUTORIALS::tutorial_active = true;
    game.drag({1000, 300}, {100, 300}, 20);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 0);
    ASSERT_TRUE(game.press("explore"));
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 0);
    TUTORIALS::tutorial_active = false;

    ASSERT_TRUE(game.press("play"));
    game.frames(60);
    // Nor does a swipe that ends on the back plate lead back to the title.
    const Vec2 back = inspect_screen().control("back")->point;
    game.drag(back + Vec2(15, 0), back - Vec2(15, 0), 3);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::play);
    const Vec2 level = inspect_screen().control("level 1")->point;
    game.drag(level + Vec2(15, 0), level, 3);
    EXPECT_TRUE(Menu_drag_to_rotate::swiping);
    game.frames(1);
    EXPECT_TRUE(Menu_drag_to_rotate::swiping);
    game.frames(1);
    EXPECT_FALSE(Menu_drag_to_rotate::swiping);
    game.frames(20);
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 2) << "the drag's release opened no level";
    game.drag(level + Vec2(8, 0), level, 3);
    EXPECT_FALSE(Menu_drag_to_rotate::swiping);
    game.frames(TestGame::level_opening_frames);
    EXPECT_EQ(Create_Main_Menu::game_state, 2) << "a short drag is a press";
}

} // namespace
} // namespace zuv
