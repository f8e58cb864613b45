#include "core/pool/object_pooler.h"
#include "effects/particles/player_particles.h"
#include "effects/rings/ripple_pools.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace zuv {
namespace {

int nodes_below(const Node& node) {
    int count = 1;
    for (const auto& child : node.children_view()) {
        count += nodes_below(*child);
    }
    return count;
}

/// What the effects hold: every node of the scene, and the rings made of each kind.
std::vector<int> holdings() {
    const Node& scene = *world().find_scene("Game");
    std::vector holding{nodes_below(scene)};
    const auto& rings = *scene.get_below<ExtraEffectsPoolManager>();
    for (int kind = 0; kind < static_cast<int>(COIN_TYPE::MAX); ++kind) {
        holding.push_back(rings.made(static_cast<COIN_TYPE>(kind)));
    }
    return holding;
}

/// Each attempt collects a coin, runs a speed trail and dies into a spray.
TEST(Retries, LeaveThePoolsAsTheyWere) {
    TestLevelScene test;
    test.open(
        floor_level({{7, 3, CELL_ID::COIN}, {15, 0, CELL_ID::COIN}, {6, 5, CELL_ID::SPEED}, {6, 9, CELL_ID::DEATH}}));
    const int& notes = test.count<CoinAddedToTrackEvent>();
    const int& boosts = test.count<SpecialAbilityEvent>();
    std::vector<int> settled;
    std::size_t memory = 0;
    for (int retry = 0; retry < 1000; ++retry) {
        test.start();
        test.play_to_the_end();
        ASSERT_EQ(TestLevelScene::attempt().outcome(), Outcome::died);
        test.frames(3);
        TestLevelScene::game().Reset();
        test.frames();
        if (retry == 4) {
            settled = holdings();
            memory = mallinfo2().uordblks;
        }
    }
    EXPECT_EQ(holdings(), settled);
    EXPECT_GE(notes, 1000);
    EXPECT_GE(boosts, 1000);
    // Less than a byte for each retry: what the pools and the scene hold came back.
    EXPECT_LT(mallinfo2().uordblks, memory + 995);
}

/// Each attempt is won and reset while its fireworks, beat rings and glitch bars are under way: a win that is cut
/// short gives back all that it took, and completes nothing.
TEST(Retries, CutShortInTheCelebrationLeaveThePoolsAsTheyWere) {
    TestLevelScene test;
    Level level = floor_level({{7, 5, CELL_ID::COIN}});
    for (const int effect : {0, 1, 2}) {
        level.set_shape_effect(effect, true);
    }
    test.open(level);
    const int& completions = test.count<OnLevelCompleteEvent>();
    const int& bars = test.count<CoinAddedToTrackEvent>();
    std::vector<int> settled;
    std::size_t memory = 0;
    constexpr int retries = 1000;
    for (int retry = 0; retry < retries; ++retry) {
        test.start();
        test.play_to_the_end();
        ASSERT_EQ(TestLevelScene::attempt().outcome(), Outcome::won);
        // Chained fireworks come by chance, and a rare busy show may rightly need one more ring than the first few.
        player_particles::firework_quantity_probability = 0;
        test.frames(90);
        TestLevelScene::game().Reset();
        test.frames();
        if (retry == 4) {
            settled = holdings();
            memory = mallinfo2().uordblks;
        }
    }
    EXPECT_EQ(holdings(), settled);
    EXPECT_EQ(completions, 0);
    EXPECT_GE(bars, 2 * retries);
    // Less than a byte for each retry, as above: idle rings that cycle through a list must not make it creep.
    EXPECT_LT(mallinfo2().uordblks, memory + retries - 5);
}

} // namespace
} // namespace zuv
