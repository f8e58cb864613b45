#include "core/status/open_menu.h"
#include "menu/main_menu.h"
#include "music/menu/volume_controller.h"
#include "open_menu_page.h"
#include "support/log_capture.h"
#include "support/test_game.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/coin_counter.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using Volumes = AUDIO_master_volume_controller;

enum class WayOut { back, escape, down_arrow, navigation };

float bits_shown() {
    return CoinCollectedUI::find()->node().get<Group>()->alpha();
}

class CreateWheel : public testing::TestWithParam<WayOut> {};

// However the create wheel is left, by its plate, the back key, the desktop's down arrow or a navigation, its quiet
// drone is put away, and the bits counter that its entry hid comes back.
TEST_P(CreateWheel, EveryWayOutPutsTheEditorsDroneAway) {
    const FreshMenus fresh;
    TestGame game;
    game.pass_the_first_intro();
    // The arrows bring the create wedge to the top, where a press enters it.
    ASSERT_TRUE(game.press("left"));
    ASSERT_TRUE(game.press("left"));
    game.frames(40);
    ASSERT_TRUE(game.press("create"));
    game.frames(60);
    ASSERT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::create);
    EXPECT_EQ(Volumes::find()->background_vol_target(), Volumes::background_drone_volume_editor);
    EXPECT_EQ(bits_shown(), 0.0F) << "the editor has the corner";
    decline_the_create_tutorial(game);
    switch (GetParam()) {
    case WayOut::back:
        ASSERT_TRUE(game.press("back"));
        break;
    case WayOut::escape:
        game.key(Key::escape);
        break;
    case WayOut::down_arrow:
        game.key(Key::down);
        break;
    case WayOut::navigation:
        Transition_Manager::Instance()->auto_navigate(0, 2);
        break;
    }
    game.frames(120);
    EXPECT_NE(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::create);
    EXPECT_EQ(Volumes::find()->background_vol_target(), Volumes::background_drone_volume_menu);
    EXPECT_EQ(bits_shown(), 1.0F) << "the title wheel shows the bits again";
    if (GetParam() == WayOut::navigation) {
        game.frames(60);
        EXPECT_FALSE(Transition_Manager::auto_nav) << "it arrives";
        EXPECT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::play);
        EXPECT_EQ(Rotate_main_menus::current_sub_menu_index, 2);
    }
    Transition_Manager::reset();
}

// The create wedge's first press, which only turns the wheel to it, already quietens the drone for the editor; every
// press on the title wheel is counted by the label of the menu that it leads to.
TEST(CreateWedge, ItsFirstPressQuietensTheDroneAndEveryPressIsCounted) {
    const FreshMenus fresh;
    TestGame game;
    game.pass_the_first_intro();
    const LogCapture log(spdlog::level::debug);
    ASSERT_TRUE(game.press("left"));
    game.frames(40);
    ASSERT_TRUE(game.press("create"));
    game.frames(40);
    EXPECT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::title);
    EXPECT_EQ(Volumes::find()->background_vol_target(), Volumes::background_drone_volume_editor);
    EXPECT_NE(log.text().find(R"(analytics event 27 {"menu_type": "create"})"), std::string::npos) << log.text();
    ASSERT_TRUE(game.press("daily"));
    EXPECT_NE(log.text().find(R"(analytics event 27 {"menu_type": "daily"})"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ways, CreateWheel,
                         testing::Values(WayOut::back, WayOut::escape, WayOut::down_arrow, WayOut::navigation));

} // namespace
} // namespace zuv
