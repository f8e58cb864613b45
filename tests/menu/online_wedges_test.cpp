#include "core/status/current_popup.h"
#include "online/wrapper/game_service.h"
#include "open_menu_page.h"
#include "state/store/account.h"
#include "support/temporary_folder.h"
#include "ui/popups/stack.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;

// The community and competition wedges go through the online client's login check from their first press. Without
// the service the client says so and the title wheel stays, while the other wedges open as ever.
TEST(OnlineWedges, WithoutTheServiceTheyTellSoAndTheTitleWheelStays) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path(), .server = "http://127.0.0.1:1"});
    game.pass_the_first_intro();
    for (const char* wedge : {"explore", "competitions"}) {
        SCOPED_TRACE(wedge);
        ASSERT_NO_FATAL_FAILURE(turn_to_and_press(game, wedge));
        game.frames(60);
        EXPECT_NE(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY);
        EXPECT_EQ(Create_Main_Menu::menu_type, MenuType::title);
        for (int tries = 0; tries < 4 && POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::EMPTY; ++tries) {
            POP_UP_generic::close_pop_up();
            game.frames(30);
        }
    }
    EXPECT_EQ(SaveDataManager::previously_connected_to_GS, FirstConnection::asked);
    ASSERT_NO_FATAL_FAILURE(turn_to_and_press(game, "shop"));
    game.frames(60);
    EXPECT_EQ(Create_Main_Menu::menu_type, MenuType::shop);
}

// With the service, a first press on the competition wedge asks a new player for a display name, and the registration
// starts the move into the competition's menu.
TEST(OnlineWedges, TheCompetitionWedgeNamesANewPlayerAndMovesOnToItsMenu) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    ASSERT_NO_FATAL_FAILURE(turn_to_and_press(game, "competitions"));
    game.frames(120);
    ASSERT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EDITOR_add_user_name);
    game.type("Mira");
    ASSERT_TRUE(game.press("confirm"));
    game.frames(30);
    ASSERT_TRUE(game.press("yes"));
    game.frames(200);
    EXPECT_EQ(GameServiceManager::playerName, "Mira");
    EXPECT_EQ(Transition_Manager::Instance()->menu_to_go_to(), static_cast<int>(MenuType::competitions));
}

} // namespace
} // namespace zuv
