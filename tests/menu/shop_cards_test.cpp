/*
 * Opens pages of the shop menu in a phone game and checks their cards against the screen's texts
 * and controls and the saved totals. The remote variables, build settings and page indices are
 * globals that outlive a test, so the fixture puts them back around each one.
 */
#include "open_menu_page.h"
#include "screens/ads/ad_placements.h"
#include "state/build_settings.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/statistics.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class ShopCards : public testing::Test {
protected:
    // The game member is already constructed when this runs, so these resets come after its start
    // but before a test opens a page.
    void SetUp() override {
        Rotate_main_menus::sub_menu_index = {};
        build_settings.addresses["desktop_store"].clear();
    }
    void TearDown() override {
        RemoteVariables::STEAM_AVAILABLE = 0;
        Rotate_main_menus::sub_menu_index = {};
    }

    TestGame game{{.phone = true}};
};

// The card offers the remote number of bits; the ad pays them, and counts, once watched to the end.
TEST_F(ShopCards, TheBitsCardPaysForAWatchedAd) {
    open_menu_page(game, "shop", 0);
    EXPECT_TRUE(on_screen(fmt::format("{}", RemoteVariables::NUMBER_COINS[0])));
    // Both totals are read before the press, so the checks hold whatever the player started with.
    const int bits = SaveDataManager::GetCurrencyCollected();
    const int watched = SaveDataManager::STATS_num_ads_watched;
    ASSERT_TRUE(game.press("watch ad"));
    game.frames(ADVERTS_Manager::card_seconds * 60 + 30);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + RemoteVariables::NUMBER_COINS[0]);
    EXPECT_EQ(SaveDataManager::STATS_num_ads_watched, watched + 1);
}

TEST_F(ShopCards, TheDesktopEditionsCardSaysWhenItIsOut) {
    open_menu_page(game, "shop", 3);
    // Takes a new look at the screen on each call and compares only the start of a text, so a
    // longer one also matches.
    const auto card_begins_with = [](const std::string& line) {
        const ScreenContents contents = inspect_screen();
        return std::ranges::any_of(contents.texts, [&](const auto& shown) { return shown.text.starts_with(line); });
    };
    EXPECT_TRUE(card_begins_with(Text_Data::SHOP_steam_features_[0]));
    EXPECT_FALSE(inspect_screen().control("desktop store")) << "the build names no store to open";
    RemoteVariables::STEAM_AVAILABLE = 1;
    build_settings.addresses["desktop_store"] = "https://example.org/desktop_store";
    step_page(game, -1);
    step_page(game, 1);
    EXPECT_TRUE(card_begins_with(Text_Data::SETUP_steam_out_now));
    EXPECT_TRUE(inspect_screen().control("desktop store"));
    // TearDown resets the flag but not this address.
    build_settings.addresses["desktop_store"].clear();
}

} // namespace
} // namespace zuv
