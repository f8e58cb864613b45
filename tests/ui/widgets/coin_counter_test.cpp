/*
 * Checks the coin counter, the badge placed by other screens and the bounce of a coin. The counter
 * reads the balance when the scene starts and again on a coin event, while the badge leaves its
 * text to whoever placed it. The fixture loads the saved data before a test reads or changes the
 * balance.
 */
#include "core/events/events.h"
#include "engine/scene/events.h"
#include "engine/widgets/canvas.h"
#include "state/start_up.h"
#include "state/store/currencies.h"
#include "support/test_engine.h"
#include "ui/widgets/coin_counter.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class CoinCounter : public testing::Test, public TestEngine {
protected:
    CoinCounter() {
        SaveDataManager::start_up();
        canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    }

    Node& canvas = scene.add_child("canvas");
};

TEST_F(CoinCounter, ShowsTheBalanceWhenTheSceneStartsAndAfterEveryChange) {
    auto& counter = scene.add_child().add<CoinCollectedUI>(canvas);
    frames();
    // The opening balance is read rather than assumed, and the amount earned is the difference, so
    // the total is exactly 1234567. It is shown without separators.
    const int start = SaveDataManager::GetCurrencyCollected();
    EXPECT_EQ(counter.coin_text()->text(), std::to_string(start));
    // Earning changes the stored balance; the test raises the event itself to make the counter
    // read it.
    SaveDataManager::earn_bits(1234567 - start);
    EventsManager::Raise(CoinsUpdatedEvent{});
    EXPECT_EQ(counter.coin_text()->text(), "1234567");
}

TEST_F(CoinCounter, APlacedBadgeIsCentredAndLeavesItsAmountToItsOwner) {
    const auto& badge = scene.add_child().add<coins_generic_instantiate_here>(canvas);
    ASSERT_NE(badge.coin_text(), nullptr);
    EXPECT_EQ(badge.coin_text()->node().parent(), &canvas);
    EXPECT_EQ(Vec2(badge.coin_text()->node().position()), Vec2(10, 0));
    EXPECT_EQ(badge.coin_text()->rect().pivot(), Vec2(0.5F, 0.5F));
    // The same change and event that update the counter must leave the badge's text empty.
    SaveDataManager::earn_bits(5);
    EventsManager::Raise(CoinsUpdatedEvent{});
    frames();
    EXPECT_EQ(badge.coin_text()->text(), "");
}

TEST_F(CoinCounter, ABounceOvershootsAndSettlesAtTwiceAndAFifth) {
    auto& bounce = scene.add_child().add<coin_bounce>();
    std::vector<float> scales;
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        scales.push_back(bounce.scale());
    }
    EXPECT_NEAR(scales[0], 1.52F, 1e-5);
    EXPECT_NEAR(scales[1], 1.96F, 1e-5);
    EXPECT_NEAR(scales[2], 2.68F, 1e-5);
    EXPECT_NEAR(*std::ranges::max_element(scales), 3.32F, 1e-5);
    // From the fourth frame on the scale stays above 2.2. It peaks at 3.32, about one and a half
    // times the resting size, and comes back down without dipping below it.
    EXPECT_GT(*std::ranges::min_element(scales.begin() + 3, scales.end()), 2.2F);
    EXPECT_NEAR(scales.back(), 2.2F, 0.01F);
}

} // namespace
} // namespace zuv
