/*
 * Checks the layout of currency amounts on a canvas, and the counters that fade in and out as they
 * are asked to show or hide.
 */
#include "engine/widgets/canvas.h"
#include "support/test_engine.h"
#include "ui/widgets/amounts.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class Amounts : public testing::Test, public TestEngine {
protected:
    Amounts() { canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F); }

    Node& canvas = scene.add_child("canvas");
};

TEST_F(Amounts, ALongerNumberSpreadsFromItsPivotAndKeepsTheIconBeforeIt) {
    Text& bits = add_amount(canvas, Currency::bits, "5", AmountAlign::other);
    // The pivot here is at the right edge, so a longer number grows to the left and the icon has
    // to move with it.
    const float right = bits.rect().box().max.x;
    bits.set_text("123456");
    frames();
    EXPECT_FLOAT_EQ(bits.rect().box().max.x, right);
    const Node& icon = *bits.node().child(0);
    EXPECT_LT(icon.position().x, bits.rect().box().min.x);
    EXPECT_EQ(add_amount(canvas, Currency::likes, "1").rect().pivot(), Vec2(0, 0.5F));
}

TEST_F(Amounts, CountersFadeBySevenStepsAndFollowTheLastWish) {
    Node& coins = add_rect(canvas).node();
    Node& likes = add_rect(canvas).at(0, 100).node();
    Node& deltas = add_rect(canvas).node();
    auto& counters = scene.add_child().add<currency_alpha>(coins, likes, deltas);
    frames();
    EXPECT_FALSE(coins.active());

    counters.show_currency_coins();
    frames();
    EXPECT_TRUE(coins.active());
    // Each step adds 0.15, so six steps reach 0.9 and the seventh is capped at 1.
    EXPECT_FLOAT_EQ(coins.get<Group>()->alpha(), 0.15F);
    frames(6);
    EXPECT_EQ(coins.get<Group>()->alpha(), 1);

    counters.show_currency_likes(2);
    // Asking twice must not move the counter twice: it goes from 100 to 55 and stays there.
    counters.show_currency_likes(2);
    EXPECT_EQ(likes.position().y, 55);
    counters.show_currency_deltas();
    // No frame passes between showing and hiding the deltas, so only the later request takes
    // effect.
    counters.hide_currency_deltas();
    counters.hide_currency_coins();
    frames(7);
    EXPECT_FALSE(coins.active());
    EXPECT_FALSE(deltas.active());
    EXPECT_TRUE(likes.active());
}

} // namespace
} // namespace zuv
