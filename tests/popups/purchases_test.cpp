#include "core/status/open_menu.h"
#include "engine/platform/platform.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"
#include "support/test_engine.h"
#include "ui/buttons/button_content.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/back_key.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/small_widgets.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using Page = MENUS::CURRENT_SUB;

// The currency lists of each type are disjoint, and whatever they do not name is paid in bits.
TEST(PurchaseTypes, TheCurrencyGoesByTypeAndItem) {
    struct Case {
        int type;
        int index;
        Currency currency;
    };
    for (const Case& c : {Case{3, 40, Currency::likes},
                          {3, 37, Currency::deltas},
                          {3, 41, Currency::bits},
                          {5, 9, Currency::likes},
                          {16, 1, Currency::deltas},
                          {17, 6, Currency::deltas},
                          {17, 18, Currency::likes},
                          {17, 10, Currency::bits},
                          {19, 1, Currency::deltas},
                          {20, 9, Currency::deltas},
                          {20, 13, Currency::bits},
                          {1, 3, Currency::bits}}) {
        EXPECT_EQ(purchase_currency(c.type, c.index), c.currency) << c.type << " " << c.index;
    }
}

// A category and a world are named by their page when there is one; any other page keeps the index given.
TEST(PurchaseTypes, APageNamesTheItemAndTheScreenGivesTheCelebrationsPlace) {
    EXPECT_EQ(purchase_item(11, 4, Page::EXPLORE_TOP_HARDER), 7);
    EXPECT_EQ(purchase_item(11, 4, Page::EXPLORE_TOP_EXTREME), 4);
    EXPECT_EQ(purchase_item(1, 5, Page::WORLD_03), 2);
    EXPECT_EQ(purchase_item(13, 5, Page::WORLD_MADDENING), 8);
    EXPECT_EQ(purchase_item(1, 5, Page::EMPTY), 5);
    EXPECT_EQ(purchase_item(17, 5, Page::WORLD_03), 5);
    EXPECT_EQ(adjusted_world_num(6), 9);
    EXPECT_EQ(adjusted_world_num(7), 6);

    EXPECT_EQ(congratulation_position({640, 360}, {1280, 720}), Vec2(0, 0));
    EXPECT_EQ(congratulation_position({620, 568}, {1040, 1136}), Vec2(100, 0));
    EXPECT_EQ(congratulation_position({0, 0}, {0, 0}), Vec2(0, 0)) << "a screen of no size";
}

class Purchases : public testing::Test, public TestEngine {
protected:
    Purchases() {
        SaveDataManager::start_up();
        SaveDataManager::STEAM_VERSION = true;
        RemoteVariables::set_default_values();
        reset_stack();
        fill_standard_close_rules();
        fill_purchase_pop_ups();
        Create_Main_Menu::play_button_active = true;
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::play;
    }
    ~Purchases() override { reset_stack(); }

    static void set_bits(int bits) { SaveDataManager::save_downloaded_bits_value(bits); }
    static int bits() { return SaveDataManager::GetCurrencyCollected(); }

    void offer(int type, int index, int price) {
        create_confirm_purchase_popup(type, index, 0, price, 0, 0, 0, Page::EMPTY);
    }
    /// Opens the offer and waits for its panel to be fully open.
    void open(int type, int index, int price) {
        offer(type, index, price);
        frames(20);
    }
};

// A balance equal to the price buys the item and leaves nothing; one bit less buys nothing and takes nothing, and
// the desktop edition, which has no shop to go to, makes the balance pop instead.
TEST_F(Purchases, ExactlyThePriceBuysAndOneBitLessDoesNot) {
    Node& balance = scene.add_child("bits");
    balance.add<CoinCollectedUI>(balance);
    for (const int short_by : {1, 0}) {
        set_bits(1500 - short_by);
        open(1, 1, 1500);
        ASSERT_TRUE(press("buy"));
        frames(30);
        EXPECT_EQ(SaveDataManager::worlds_unlocked_int[1], short_by == 0 ? 1 : 0) << short_by;
        EXPECT_EQ(bits(), short_by == 0 ? 0 : 1499);
        EXPECT_EQ(current_popup, short_by == 0 ? POPUP_TYPE::EMPTY : POPUP_TYPE::CONFIRM_PURCHASE)
            << "a short balance of bits leaves the offer open in the desktop edition, which sells no bits";
        if (short_by == 1) {
            EXPECT_NE(balance.get<Change_scale>(), nullptr) << "the balance pops";
        }
        close_pop_up();
        frames(30);
    }
}

// While the game waits for a restart after the account logged in elsewhere, a short balance leads nowhere.
TEST_F(Purchases, AShortBalanceStaysWhileALoggedOutRestartIsPending) {
    SaveDataManager::STEAM_VERSION = false;
    android_back_button_controller::hands.logged_out_restart = [] { return true; };
    set_bits(10);
    open(1, 1, 1500);
    ASSERT_TRUE(press("buy"));
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE);
    EXPECT_EQ(bits(), 10);
    android_back_button_controller::hands.logged_out_restart = nullptr;
    SaveDataManager::STEAM_VERSION = true;
}

// A confirm acts only on a fully open panel, by its button or by Enter, and once: further presses buy nothing more.
TEST_F(Purchases, AConfirmActsOnceAndOnlyOnAFullyOpenPanel) {
    set_bits(5000);
    offer(1, 2, 1800);
    EXPECT_TRUE(press("buy"));
    return_button_pressed();
    EXPECT_EQ(bits(), 5000) << "while it opens";
    frames(20);
    return_button_pressed();
    static_cast<void>(press("buy"));
    return_button_pressed();
    frames(30);
    EXPECT_EQ(bits(), 3200);
    EXPECT_EQ(SaveDataManager::worlds_unlocked_int[2], 1);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << "the history loses the offer once";
}

// The currency is fixed when the offer opens: a badge that changes the shared one meanwhile does not make a colour
// sold for deltas cost bits.
TEST_F(Purchases, TheCurrencyIsFixedWhenTheOfferOpens) {
    set_bits(5000);
    SaveDataManager::add_deltas(30 - SaveDataManager::DELTAS);
    open(17, 6, 30);
    EXPECT_EQ(CURRENT_CURRENCY, static_cast<int>(Currency::deltas));
    CURRENT_CURRENCY = static_cast<int>(Currency::bits);
    ASSERT_TRUE(press("buy"));
    EXPECT_EQ(SaveDataManager::DELTAS, 0);
    EXPECT_EQ(bits(), 5000);
    EXPECT_EQ(SaveDataManager::profile_colour_unlocked_int[6], 1);
    EXPECT_EQ(SaveDataManager::MY_LEVELS_COLOUR_INDEX, 6) << "a bought colour is chosen";
}

// Short deltas explain what deltas are over the offer, which stays open; nothing is taken.
TEST_F(Purchases, ShortDeltasAreExplainedOverTheOpenOffer) {
    SaveDataManager::add_deltas(-SaveDataManager::DELTAS);
    open(16, 1, 250);
    ASSERT_TRUE(press("buy"));
    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_EQ(popup_at(1), POPUP_TYPE::CONFIRM_PURCHASE);
}

// A promotion is asked of the service once the balance is checked, and paid only on its answer; what was spent
// meanwhile never takes the balance below 0. (The service's own answers: tests/online/actions.)
TEST_F(Purchases, APromotionIsPaidOnTheServicesAnswerAndNeverBelowZero) {
    RemoteVariables::PROMOTED_LEVEL_COST_OTHER = 400;
    set_bits(400);
    open(15, 0, 400);
    ASSERT_TRUE(press("buy"));
    EXPECT_EQ(bits(), 400) << "nothing is paid before the answer";
    set_bits(150);
    pay_service_purchase(400, Currency::bits);
    EXPECT_EQ(bits(), 0);
}

// The themed worlds' notice shows a price that cannot be paid.
TEST_F(Purchases, TheThemedWorldsNoticeSellsNothing) {
    set_bits(10000);
    open(9, 7, 6000);
    EXPECT_FALSE(press("buy"));
    EXPECT_TRUE(press("price"));
    EXPECT_EQ(bits(), 10000);
    EXPECT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE);
}

} // namespace
} // namespace zuv
