#include "core/status/open_menu.h"
#include "menu/main_menu.h"
#include "menu/open_menu_page.h"
#include "support/test_game.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/transitions.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;

// A move asked for on the layer where the camera already rests ends as soon as it has begun, like any flight: the
// title wheel and the page stay usable.
TEST(MenuCamera, AMoveToTheLayerItRestsOnEndsAtOnce) {
    TestGame game;
    game.pass_the_first_intro();
    Transition_Manager::Instance()->transition_started(Transition_Manager::to_title);
    game.frames(10);
    EXPECT_FALSE(Transition_Manager::TRANSITIONING);
    ASSERT_TRUE(game.press("play"));
    game.frames(60);
    ASSERT_EQ(Create_Main_Menu::menu_type, MenuType::play);
    ASSERT_EQ(Create_Main_Menu::current_menu_zoom_layer, 2);

    // A navigation to the page that is open.
    Transition_Manager::Instance()->auto_navigate(0, 0);
    game.frames(10);
    EXPECT_FALSE(Transition_Manager::auto_nav);
    EXPECT_FALSE(Transition_Manager::TRANSITIONING);
    ASSERT_TRUE(game.press("level 1"));
    game.frames(TestGame::level_opening_frames);
    EXPECT_EQ(Create_Main_Menu::game_state, 2) << "the page's level opens";
}

// A navigation asked for in a level, which has no menus of its own (the shop trip of a short balance), leaves the
// level and goes on in the menus once they stand.
TEST(MenuCamera, ANavigationFromALevelArrivesInTheMenus) {
    TestGame game;
    game.pass_the_first_intro();
    game.open_from_the_menu(1);
    ASSERT_EQ(Create_Main_Menu::game_state, 2);
    POP_UP_generic::go_to_new_menu(2, 0);
    game.frames(400);
    EXPECT_NE(Create_Main_Menu::game_state, 2) << "the level is left";
    EXPECT_EQ(Create_Main_Menu::menu_type, MenuType::shop);
    EXPECT_EQ(Create_Main_Menu::current_menu_zoom_layer, 2);
    EXPECT_FALSE(Transition_Manager::auto_nav) << "it arrives";
}

// The way back to the title puts the sub-menu's page away as the camera sets off, with all that runs on it; the way
// into a level keeps it for the return.
TEST(MenuCamera, ASubMenuGoesWithTheFlightBackToTheTitle) {
    TestGame game;
    game.pass_the_first_intro();
    ASSERT_TRUE(game.press("play"));
    game.frames(60);
    const Node& page = *Main_menu::find()->node().find("page");
    EXPECT_GT(page.child_count(), 0);
    ASSERT_TRUE(game.press("back"));
    game.frames(2);
    EXPECT_EQ(page.child_count(), 0);
    EXPECT_EQ(Main_menu::find()->node().find("page frame")->child_count(), 0) << "nor its back plate and dots";
}

} // namespace
} // namespace zuv
