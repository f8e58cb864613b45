#include "menu/main_menu.h"
#include "open_menu_page.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/prompts.h"
#include "ui/widgets/currency_badges.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

// The counters follow the store's word that a balance has changed: whole digits, no separator.
TEST(CurrencyBadges, ShowTheNewBalanceWhenTheStoreSaysItChanged) {
    TestGame game;
    Rotate_main_menus::sub_menu_index = {};
    open_menu_page(game, "shop", 0);
    ASSERT_TRUE(ZUVS_UI::find() && ZUVS_UI::find()->zuvs_text());
    EXPECT_EQ(ZUVS_UI::find()->zuvs_text()->text(), "0");
    SaveDataManager::add_deltas(12500);
    EXPECT_EQ(ZUVS_UI::find()->zuvs_text()->text(), "12500");

    SaveDataManager::total_likes = 7;
    SaveDataManager::update_number_new_likes(3);
    EXPECT_EQ(Likes_UI::find()->likes_text()->text(), "4");
    game.frames(10);
    EXPECT_TRUE(on_screen("12500")) << "the shop shows both counters";
    EXPECT_TRUE(on_screen("4"));
    ASSERT_TRUE(game.press("back"));
    game.frames(60);
    EXPECT_FALSE(on_screen("12500")) << "the title wheel shows only the bits";
}

// The community's pages show the likes in the deltas' place once their lists have come, the shop shows them under
// the deltas, and the way back to the title wheel fades both out.
TEST(CurrencyBadges, TheLikesStandAloneOnTheCommunitysPagesAndUnderTheDeltasInTheShop) {
    TestGame game;
    game.pass_the_first_intro();
    Transition_Manager::hands.download_explore_level_info = [] {
        Transition_Manager::Instance()->go_to_menu_from_title();
    };
    // Online and logged in, so that the wedge's login check opens the community's pages at once.
    SaveDataManager::previously_connected_to_GS = FirstConnection::completed;
    GameServiceManager::DeviceAuthenticatedToOnlineServices = true;
    GameServiceManager::playerLoggedIn = true;
    // A player who has had the community's intro, which would stand over the page.
    SaveDataManager::TUTORIAL_explore_entered_first_time = 1;
    const Node& canvas = Main_menu::find()->node();
    const Node& likes = *canvas.find("likes counter");
    const Node& deltas = *canvas.find("deltas counter");
    const auto shown = [](const Node& counter) { return counter.active() && counter.get<Group>()->alpha() == 1; };
    ASSERT_TRUE(game.press("explore"));
    game.frames(60);
    ASSERT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::explore);
    EXPECT_TRUE(shown(likes));
    EXPECT_FALSE(deltas.active());
    EXPECT_EQ(likes.position().y, deltas.position().y);

    ASSERT_TRUE(game.press("back"));
    game.frames(60);
    EXPECT_FALSE(likes.active());
    ASSERT_TRUE(game.press("shop"));
    game.frames(30);
    ASSERT_TRUE(game.press("shop"));
    game.frames(60);
    EXPECT_TRUE(shown(likes));
    EXPECT_TRUE(shown(deltas));
    EXPECT_EQ(likes.position().y, deltas.position().y - 45);
    GameServiceManager::DeviceAuthenticatedToOnlineServices = false;
    GameServiceManager::playerLoggedIn = false;
}

} // namespace
} // namespace zuv
