#include "core/pool/object_pooler.h"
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

} // namespace
} // namespace zuv
