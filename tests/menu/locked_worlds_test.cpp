/*
 * Checks what a press on a padlock does: it looks at what is owned at that moment, then makes an
 * offer, shows what is owned, tells the player to wait or ignores the press. Ownership and the
 * flags that hold presses back are globals, which the fixture resets before and after each of its
 * tests. A recorder in the place of the purchase popup keeps the offers for the checks. Other
 * tests cover the prices, the opening of the themed worlds and the padlock's pulse.
 */
#include "core/status/open_menu.h"
#include "menu/locked_worlds.h"
#include "menu/menu_drag.h"
#include "menu/page_maps.h"
#include "menu/pulsing_object.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/unlocks.h"
#include "support/test_engine.h"
#include "ui/popups/purchase_door.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using locked_worlds::Press;
using SaveDataManager::worlds_unlocked_int;

class LockedWorlds : public testing::Test {
protected:
    void SetUp() override {
        RemoteVariables::set_default_values();
        worlds_unlocked_int = {};
        SaveDataManager::worlds_online_unlocked_int = {};
        Create_Main_Menu::core_play_worlds_open = false;
        Create_Main_Menu::play_button_active = true;
        Menu_drag_to_rotate::swiping = false;
        offers.clear();
        POP_UP_generic::offer_purchase = [this](const POP_UP_generic::PurchaseRequest& offer) {
            offers.push_back(offer);
        };
    }
    void TearDown() override {
        // SetUp() resets the globals but also installs the recorder again. The recorder captures
        // this fixture, so it has to be removed afterwards, or a later offer would call into a
        // destroyed object.
        SetUp();
        POP_UP_generic::offer_purchase = nullptr;
    }

    std::vector<POP_UP_generic::PurchaseRequest> offers;

    // Ownership goes by slot, not by paddle: the last core world, paddle 6, is kept in slot 9, and
    // slot 7 already belongs to a themed world.
    static void open_core_worlds() {
        for (const std::size_t slot : {1, 2, 3, 4, 5, 9}) {
            worlds_unlocked_int.at(slot) = 1;
        }
    }
};

TEST_F(LockedWorlds, PricesGoByPaddleAndCategoriesShareTheirs) {
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::play, 1), 1500);
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::play, 6), 3000) << "the last core world, in slot 9";
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::play, 9), 6000);
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::explore, 4), locked_worlds::unlock_price(MenuType::explore, 5));
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::explore, 6), locked_worlds::unlock_price(MenuType::explore, 8));
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::explore, 3), 1500);
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::explore, 10), 7000);
    EXPECT_EQ(locked_worlds::unlock_price(MenuType::explore, 0), 0) << "the newest levels are never sold";
}

// The press decides from what is owned now: a world bought since the page was built is shown, never sold again;
// worlds are offered in any order, and the themed ones once the seven core worlds are open, however they opened.
TEST_F(LockedWorlds, APressOffersOnlyWhatIsNotOwned) {
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::play, 3), Press::offered) << "before worlds 1 and 2";
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::play, 7), Press::told_to_wait);
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::explore, 3), Press::offered);
    // A world by its paddle, the themed worlds' notice, and a category by its page, each at its price in bits.
    const auto offered = [this](std::size_t at) {
        const auto& offer = offers.at(at);
        return std::tuple{offer.purchase_type, offer.index, offer.cost_coins, offer.sub_menu};
    };
    // The press that was told to wait also goes through offer_purchase, with its notice, so three
    // presses leave three entries.
    ASSERT_EQ(offers.size(), 3U);
    EXPECT_EQ(offered(0), std::tuple(1, 3, 2100, MENUS::CURRENT_SUB::EMPTY));
    EXPECT_EQ(std::get<0>(offered(1)), 9);
    EXPECT_EQ(offered(2),
              std::tuple(11, 3, locked_worlds::unlock_price(MenuType::explore, 3), MENUS::get_sub_menu_explore(3)));
    // Both are marked as owned between presses with nothing rebuilt, so the second presses can
    // find it out only by asking again. The bits are read just before them to show that nothing is
    // charged.
    worlds_unlocked_int[3] = 1;
    SaveDataManager::unlock_world_online_saved_data(MENUS::CURRENT_SUB::EXPLORE_TRENDING);
    const int bits = SaveDataManager::GetCurrencyCollected();
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::play, 3), Press::shown_owned);
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::explore, 3), Press::shown_owned);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits);

    open_core_worlds();
    // Nothing here calls themes_unlock_now_check(), so it is the press itself that finds the core
    // worlds open and raises the flag.
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::play, 7), Press::offered);
    EXPECT_TRUE(Create_Main_Menu::core_play_worlds_open);

    // Paddle 8 could be offered by now, so only the hold explains an ignored press. The swipe is
    // cleared before the latch is set, which tests each of them alone.
    Menu_drag_to_rotate::swiping = true;
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::play, 8), Press::ignored);
    Menu_drag_to_rotate::swiping = false;
    Create_Main_Menu::play_button_active = false;
    EXPECT_EQ(locked_worlds::press_padlock(MenuType::play, 8), Press::ignored);
}

// Two conditions are broken in turn: first a themed world is owned while the core is complete,
// then core slot 5 is missing while no themed world is owned. The flag rises only when both hold.
TEST_F(LockedWorlds, TheThemedWorldsOpenOnlyWhileNoneIsOwned) {
    open_core_worlds();
    worlds_unlocked_int[7] = 1;
    themed_world_unlock_process::themes_unlock_now_check();
    EXPECT_FALSE(Create_Main_Menu::core_play_worlds_open);
    worlds_unlocked_int[7] = 0;
    worlds_unlocked_int[5] = 0;
    themed_world_unlock_process::themes_unlock_now_check();
    EXPECT_FALSE(Create_Main_Menu::core_play_worlds_open);
    worlds_unlocked_int[5] = 1;
    themed_world_unlock_process::themes_unlock_now_check();
    EXPECT_TRUE(Create_Main_Menu::core_play_worlds_open);
}

// A padlock that the player could afford when it was built breathes on any layer; one out of reach stays still.
TEST(PulsingObject, AnAffordablePadlockBreathes) {
    TestEngine game;
    // Adding the difference brings the balance to exactly 100 whatever earlier tests left. A price
    // of 100 is then just within reach and 101 just beyond it.
    SaveDataManager::AddCoins(100 - SaveDataManager::GetCurrencyCollected());
    auto& cheap = game.scene.add_child().add<pulsing_object>();
    cheap.setup_padlock(100);
    auto& dear = game.scene.add_child().add<pulsing_object>();
    dear.setup_padlock(101);
    Create_Main_Menu::target_menu_zoom_layer = 2;
    game.frames(5);
    EXPECT_GT(cheap.pulse(), 0);
    EXPECT_EQ(dear.pulse(), 0);
    EXPECT_EQ(dear.node().scale().x, 1);
}

} // namespace
} // namespace zuv
