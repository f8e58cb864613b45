#include "open_menu_page.h"
#include "state/store/currencies.h"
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

} // namespace
} // namespace zuv
