/*
 * Checks that exchanging likes or deltas for bits stays within the balance. The balances and both
 * selections are globals, so the fixture clears the balances after each of its tests, and those
 * tests set what they need with hold() before they build a card. They then press plus(), minus()
 * and exchange() on the card and read the balances back. The last test does the same through the
 * shop page of a whole game and compares the counters on screen.
 */
#include "menu/pages/exchange_cards.h"
#include "open_menu_page.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/currencies.h"
#include "support/test_engine.h"
#include "ui/widgets/currency_badges.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace SaveDataManager;

class Exchange : public testing::Test, public TestEngine {
protected:
    Exchange() {
        start_up();
        // Fixed rates keep the sums below exact: 2 likes make 100 bits and 3 deltas make 900.
        RemoteVariables::CONVERT_MULTIPLIER_LIKES = 50;
        RemoteVariables::CONVERT_MULTIPLIER_DELTAS = 300;
    }
    // The balances outlive the fixture, so they are zeroed here for whichever test runs next.
    ~Exchange() override {
        DELTAS = 0;
        total_likes = 0;
        likes_at_last_collection = 0;
        derive_likes();
    }

    // The likes to spend are the total less those at the last collection, so hold(5, 0) gives 5
    // new likes. derive_likes() must come after both are set, or the count would still be that of
    // the old values.
    static void hold(int likes, int deltas) {
        total_likes = likes;
        likes_at_last_collection = 0;
        derive_likes();
        DELTAS = deltas;
    }
};

TEST_F(Exchange, TheSelectionStaysWithinTheBalance) {
    hold(0, 3);
    ExchangeSelection likes(Currency::likes);
    ExchangeSelection deltas(Currency::deltas);
    EXPECT_FALSE(likes.plus()) << "no likes to choose";
    EXPECT_FALSE(likes.exchange());
    EXPECT_FALSE(deltas.minus()) << "nothing below 0";
    // Five presses against 3 deltas: the last two are refused and the selection stops at 3.
    for (int press = 0; press < 5; ++press) {
        static_cast<void>(deltas.plus());
    }
    EXPECT_EQ(deltas.selected(), 3);
    const int bits = GetCurrencyCollected();
    EXPECT_TRUE(deltas.exchange());
    EXPECT_EQ(GetCurrencyCollected(), bits + 900);
    EXPECT_EQ(DELTAS, 0);
    EXPECT_EQ(deltas.selected(), 0);
}

TEST_F(Exchange, AfterAnExchangeTheLikesCardStepsUpToTheLikesThatRemain) {
    hold(5, 0);
    ExchangeSelection likes(Currency::likes);
    static_cast<void>(likes.plus());
    static_cast<void>(likes.plus());
    const int bits = GetCurrencyCollected();
    EXPECT_TRUE(likes.exchange());
    EXPECT_EQ(GetCurrencyCollected(), bits + 100);
    EXPECT_EQ(STATS_new_likes, 3);
    // The exchange took 2 of the 5 likes, so only three of these presses can count.
    for (int press = 0; press < 5; ++press) {
        static_cast<void>(likes.plus());
    }
    EXPECT_EQ(likes.selected(), 3);
}

// Deltas spent on another page while a selection stands: the exchange takes what is left, never more.
TEST_F(Exchange, AnExchangeNeverExceedsTheBalance) {
    for (const Currency currency : {Currency::deltas, Currency::likes}) {
        hold(3, 3);
        ExchangeSelection card(currency);
        for (int press = 0; press < 3; ++press) {
            static_cast<void>(card.plus());
        }
        // Three are selected and two are then spent elsewhere, so the exchange can take just 1 and
        // pays a single unit's rate. The other currency has to stay at 3.
        Remove_Cost_Of_IAP(2, currency);
        const int bits = GetCurrencyCollected();
        EXPECT_TRUE(card.exchange());
        EXPECT_EQ(GetCurrencyCollected(), bits + card.rate());
        EXPECT_EQ(DELTAS, currency == Currency::deltas ? 0 : 3);
        EXPECT_EQ(STATS_new_likes, currency == Currency::likes ? 0 : 3);

        static_cast<void>(card.plus());
        Remove_Cost_Of_IAP(currency == Currency::deltas ? DELTAS : STATS_new_likes, currency);
        EXPECT_FALSE(card.exchange()) << "nothing left to exchange";
        EXPECT_EQ(card.selected(), 0);
    }
}

// The like chosen on the first card must not survive the building of the second, even though that
// one is for the other currency.
TEST_F(Exchange, ANewCardStartsBothSelectionsAtZero) {
    hold(4, 4);
    ExchangeSelection likes(Currency::likes);
    static_cast<void>(likes.plus());
    ExchangeSelection deltas(Currency::deltas);
    EXPECT_EQ(LIKES_TO_CONVERT, 0);
    EXPECT_EQ(DELTAS_TO_CONVERT, 0);
}

// On the page, the badges show the selection and its worth.
TEST(ExchangePage, TheBadgesShowTheSelectionAndItsWorthInBits) {
    TestGame game;
    Rotate_main_menus::sub_menu_index = {};
    open_menu_page(game, "shop", 0);
    DELTAS = 2;
    const int bits = GetCurrencyCollected();
    const Node& held = ZUVS_UI::find()->zuvs_text()->node();
    ASSERT_TRUE(game.press("deltas plus"));
    ASSERT_TRUE(game.press("deltas plus"));
    EXPECT_FLOAT_EQ(held.scale().x, 1) << "steps within the balance leave its counter alone";
    ASSERT_TRUE(game.press("deltas plus"));
    EXPECT_GT(held.scale().x, 1) << "a step past the balance points at it";
    game.frames(2);
    EXPECT_TRUE(on_screen("2"));
    // The worth is worked out from the rate in force, since this test runs without the fixture's
    // fixed rates.
    EXPECT_TRUE(on_screen(fmt::format("{}", 2 * RemoteVariables::CONVERT_MULTIPLIER_DELTAS)));
    ASSERT_TRUE(game.press("deltas exchange"));
    game.frames(2);
    EXPECT_EQ(DELTAS, 0);
    EXPECT_EQ(GetCurrencyCollected(), bits + 2 * RemoteVariables::CONVERT_MULTIPLIER_DELTAS);
    EXPECT_FALSE(on_screen("2")) << "the selection is back at 0";
}

} // namespace
} // namespace zuv
