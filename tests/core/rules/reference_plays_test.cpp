/*
 * Replays the stored reference plays through Attempt and compares each tick with the trace kept
 * beside them. check_play steps one attempt per sample, feeding it the play's taps, and then
 * compares the totals. Heights and rotations may differ by 0.0001; ticks, abilities and counts
 * must match exactly.
 */
#include "core/rules/attempt.h"
#include "core/rules/reference_plays.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zuv {
namespace {

// The enum's value is the index, so the names must stay in the enum's order. An attempt that is
// still playing when its ticks run out counts as a timeout.
const char* name_of(Outcome outcome) {
    constexpr const char* names[] = {"timeout", "won", "died"};
    return names[static_cast<int>(outcome)];
}

const char* name_of(PHYSICS_ABILITY_CHANGE ability) {
    constexpr const char* names[] = {"default", "float", "flappy", "sticky", "warp", "celebration", "invalid"};
    return names[static_cast<int>(ability)];
}

// A failed ASSERT leaves only this function, so the remaining plays are still checked.
void check_play(const ReferencePlay& play) {
    const Course course(play.level);
    Attempt attempt(course);
    std::vector<int> coin_ticks;
    const auto& trace = play.expected["trace"];
    for (const auto& sample : trace) {
        ASSERT_FALSE(attempt.is_over()) << "still playing at tick " << attempt.tick();
        attempt.step(attempt.is_tap_due(play.taps));
        // Adds the current tick once for each coin just taken: going from 2 coins to 4 on tick 90
        // appends 90 twice.
        coin_ticks.resize(attempt.coins(), attempt.tick());
        ASSERT_EQ(attempt.tick(), sample["tick"]);
        ASSERT_NEAR(attempt.height(), sample["height"].get<float>(), 0.0001) << "at tick " << attempt.tick();
        ASSERT_NEAR(attempt.rotation(), sample["rotation"].get<float>(), 0.0001) << "at tick " << attempt.tick();
        ASSERT_EQ(name_of(attempt.ability()), sample["ability"].get<std::string>()) << "at tick " << attempt.tick();
    }
    EXPECT_EQ(trace.size(), play.expected["ticks"]);
    EXPECT_TRUE(attempt.is_over() || attempt.tick() == play.max_ticks);
    EXPECT_EQ(name_of(attempt.outcome()), play.expected["outcome"].get<std::string>());
    EXPECT_EQ(attempt.taps(), play.expected["taps"]);
    EXPECT_EQ(coin_ticks, play.expected["coins"].get<std::vector<int>>());
}

// If this fails, the physics has changed, and every stored solution may have broken with it.
TEST(ReferencePlays, AgreeAtEveryTick) {
    const std::vector<ReferencePlay> plays = reference_plays();
    for (const ReferencePlay& play : plays) {
        SCOPED_TRACE(play.name);
        check_play(play);
    }
    // Without this, a fixture file that could not be opened would give no plays and the test would
    // pass.
    EXPECT_EQ(plays.size(), 30U);
}

} // namespace
} // namespace zuv
