#include "core/status/open_menu.h"
#include "online/dispatcher/network_prompt.h"
#include "state/store/settings.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <utility>

namespace zuv {
namespace {

// While the busy indicator is up, neither a drag nor the desktop's arrow keys turn the title wheel; once it goes,
// both do again.
TEST(BusyIndicator, HoldsTheWheelStillAgainstDragsAndArrows) {
    TestGame game;
    const bool edition = std::exchange(SaveDataManager::STEAM_VERSION, true);
    game.pass_the_first_intro();
    ASSERT_EQ(Create_Main_Menu::index_to_rotate_to, 0);

    NetworkPrompt::show_loading_popup();
    game.frames(20);
    game.drag({1000, 300}, {100, 300}, 20);
    game.frames(30);
    game.key(Key::right);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 0);

    NetworkPrompt::hide_loading_popup();
    game.frames(30);
    game.key(Key::right);
    game.frames(60);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 1);
    game.drag({1000, 300}, {100, 300}, 20);
    game.frames(30);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 2);
    SaveDataManager::STEAM_VERSION = edition;
}

} // namespace
} // namespace zuv
