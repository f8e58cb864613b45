#include "core/pool/object_pooler.h"
#include "effects/particles/player_particles.h"
#include "effects/rings/ripple_pools.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <functional>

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

constexpr int retries = 1000;

/// Plays the open level `retries` times to `outcome` and resets it `frames` frames after its end (`at_the_end` runs
/// first). What the scene and the pools hold after the last retry is what they held after the fifth, and the memory
/// grew less than a byte a retry: what they took came back.
void retry(TestLevelScene& test, Outcome outcome, int frames, const std::function<void()>& at_the_end = {}) {
    std::vector<int> settled;
    std::size_t memory = 0;
    for (int attempt = 0; attempt < retries; ++attempt) {
        test.start();
        test.play_to_the_end();
        ASSERT_EQ(TestLevelScene::attempt().outcome(), outcome);
        if (at_the_end) {
            at_the_end();
        }
        test.frames(frames);
        TestLevelScene::game().Reset();
        test.frames();
        if (attempt == 4) {
            settled = holdings();
            memory = mallinfo2().uordblks;
        }
    }
    EXPECT_EQ(holdings(), settled);
    // Idle rings that cycle through a list must not make it creep.
    EXPECT_LT(mallinfo2().uordblks, memory + retries - 5);
}

/// Each attempt collects a coin, runs a speed trail and dies into a spray.
TEST(Retries, LeaveThePoolsAsTheyWere) {
    TestLevelScene test;
    test.open(
        floor_level({{7, 3, CELL_ID::COIN}, {15, 0, CELL_ID::COIN}, {6, 5, CELL_ID::SPEED}, {6, 9, CELL_ID::DEATH}}));
    const int& notes = test.count<CoinAddedToTrackEvent>();
    const int& boosts = test.count<SpecialAbilityEvent>();
    retry(test, Outcome::died, 3);
    EXPECT_GE(notes, retries);
    EXPECT_GE(boosts, retries);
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
    // Chained fireworks come by chance, and a rare busy show may rightly need one more ring than the first few.
    retry(test, Outcome::won, 90, [] { player_particles::firework_quantity_probability = 0; });
    EXPECT_EQ(completions, 0);
    EXPECT_GE(bars, 2 * retries);
}

} // namespace
} // namespace zuv
