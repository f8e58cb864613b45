#include "core/status/open_menu.h"
#include "support/test_game.h"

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

} // namespace
} // namespace zuv
