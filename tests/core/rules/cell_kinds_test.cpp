#include "core/rules/attempt.h"
#include "core/rules/attempt_support.h"
#include "core/rules/playback.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <vector>

namespace zuv {
namespace {

// Plays worked out by hand from the rules. From the start height of 22.5 a fall reaches ring 15's top, 12, on
// tick 38: after 37 ticks the player is at 22.5 - 0.0074 * 37 * 38 = 12.0956, and the next move would pass 12.
constexpr int floor_ring = 15;
constexpr int landing = 38;
constexpr float on_the_floor = 12;
constexpr float gravity_per_tick = -1.48F;
constexpr float turn_per_tick = 0.625F;
/// The speed at which a rise of h units begins.
float jump_speed(float height) {
    return std::sqrt(148.0F * 2 * height);
}

struct Sample {
    float height;
    PHYSICS_ABILITY_CHANGE ability;
    float turn;
};

/// The tick's height, ability and the degrees that the disc turned in it.
std::vector<Sample> samples(const Course& course, std::span<const int> taps, int ticks) {
    Attempt attempt(course);
    std::vector<Sample> played{{attempt.height(), attempt.ability(), 0}};
    while (attempt.tick() < ticks && !attempt.is_over()) {
        const float before = attempt.rotation();
        attempt.step(attempt.is_tap_due(taps));
        played.push_back({attempt.height(), attempt.ability(), std::remainder(attempt.rotation() - before, 360.0F)});
    }
    return played;
}

TEST(CellKinds, EachActsAsAFloorAsItsRuleSays) {
    using enum PHYSICS_ABILITY_CHANGE;
    struct Case {
        CELL_ID kind;
        Outcome outcome;
        Sample at_landing;
        float height_after;
    };
    const float bounce = on_the_floor + (jump_speed(12) + gravity_per_tick) * 0.01F;
    const float teleported = 0.01F * 0.01F;
    const Case cases[] = {
        {CELL_ID::NORMAL, Outcome::playing, {on_the_floor, DEFAULT, turn_per_tick}, on_the_floor},
        // Every probe that finds it reports it, but the attempt ends once.
        {CELL_ID::DEATH, Outcome::died, {on_the_floor, DEFAULT, turn_per_tick}, on_the_floor},
        // The bounce comes at the end of the landing tick, and gravity takes its share before the first move.
        {CELL_ID::JUMP, Outcome::playing, {on_the_floor, DEFAULT, turn_per_tick}, bounce},
        // The boost already turns the disc faster in the tick of the landing.
        {CELL_ID::SPEED, Outcome::playing, {on_the_floor, DEFAULT, 2 * turn_per_tick}, on_the_floor},
        {CELL_ID::FLOAT, Outcome::playing, {on_the_floor, FLOAT, turn_per_tick}, on_the_floor},
        // Above 1.5 a teleport leads to ring 0 with a speed of 0.01, and the player falls into the lower half.
        {CELL_ID::TELEPORT,
         Outcome::playing,
         {teleported, DEFAULT, turn_per_tick},
         teleported + (0.01F + gravity_per_tick) * 0.01F},
        // A sticky floor is never reported, so it holds like a plain one.
        {CELL_ID::STICKY, Outcome::playing, {on_the_floor, DEFAULT, turn_per_tick}, on_the_floor},
        // Each cell goes soon after the player has left it, so a full ring of them carries the player on.
        {CELL_ID::FADE, Outcome::playing, {on_the_floor, DEFAULT, turn_per_tick}, on_the_floor},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        const Course course(with_ring({}, floor_ring, expected.kind));
        const std::vector<Sample> played = samples(course, {}, 300);
        ASSERT_GT(played.size(), landing);
        EXPECT_FLOAT_EQ(played[landing - 1].height, 12.0956F);
        const Sample& landed = played[landing];
        EXPECT_FLOAT_EQ(landed.height, expected.at_landing.height);
        EXPECT_EQ(landed.ability, expected.at_landing.ability);
        EXPECT_FLOAT_EQ(landed.turn, expected.at_landing.turn);
        if (expected.outcome == Outcome::died) {
            EXPECT_EQ(played.size(), landing + 1U);
        } else {
            EXPECT_EQ(played.size(), 301U);
            EXPECT_NEAR(played[landing + 1].height, expected.height_after, 1e-5);
        }
    }
}

TEST(CellKinds, ATeleportInTheLowerHalfLeadsBackToTheTop) {
    const Course course(with_ring({}, floor_ring, CELL_ID::TELEPORT));
    const std::vector<Sample> played = samples(course, {}, 300);
    // The lower half's rings mirror the upper half's, so the player lands on the inside of ring 15.
    const float top = 30 * 0.75F + 0.01F * 0.01F;
    int returns = 0;
    for (std::size_t tick = landing + 1; tick < played.size(); ++tick) {
        if (played[tick - 1].height < -1.5F && played[tick].height == top) {
            ++returns;
        }
    }
    EXPECT_GE(returns, 1);
}

TEST(CellKinds, AStickyCeilingHoldsUntilItEndsOrATap) {
    using enum PHYSICS_ABILITY_CHANGE;
    // Sticky cells under a floor's ceiling from 56.25 to 101.25 degrees, which the player reaches on tick 90.
    const Level level = with_ring(with_ring({}, floor_ring, CELL_ID::NORMAL), 18, CELL_ID::STICKY, 5, 9);
    // The head hits ring 18 on tick 103: its top at 13.5 means feet at 12.75 + 0.27; from then on it hangs 0.2 above
    // ring 17's foot. Both corners, half a player's width apart, leave the ceiling at 101.25 + 0.51 degrees, so
    // the ceiling lets go on tick 164, which still holds.
    const float hanging = 12.75F + 0.2F;
    struct Case {
        std::vector<int> taps;
        int tick;
        Sample sample;
    };
    const Case cases[] = {
        {{100}, 103, {12.75F + 0.27F, STICKY, turn_per_tick}},
        {{100}, 104, {hanging, STICKY, turn_per_tick}},
        {{100}, 163, {hanging, STICKY, turn_per_tick}},
        {{100}, 164, {hanging, DEFAULT, turn_per_tick}},
        {{100}, 165, {hanging + gravity_per_tick * 0.01F, DEFAULT, turn_per_tick}},
        // A tap lets go at once, and the drop starts in the same tick.
        {{100, 130}, 129, {hanging, STICKY, turn_per_tick}},
        {{100, 130}, 130, {hanging + gravity_per_tick * 0.01F, DEFAULT, turn_per_tick}},
    };
    const Course course(level);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.tick);
        const Sample played = samples(course, expected.taps, expected.tick).at(expected.tick);
        EXPECT_FLOAT_EQ(played.height, expected.sample.height);
        EXPECT_EQ(played.ability, expected.sample.ability);
    }

    // A death cell in the ceiling kills the hanging player once its upper corner reaches it, at 78.75 degrees.
    Level deadly = level;
    deadly.set_cell(Utilities::cell_index(18, 7), CELL_ID::DEATH);
    const Course deadly_course(deadly);
    const Attempt attempt = play_back(deadly_course, std::vector{100}, 300);
    EXPECT_EQ(attempt.outcome(), Outcome::died);
    EXPECT_EQ(attempt.tick(), 126);
    EXPECT_EQ(attempt.ability(), STICKY);
}

TEST(CellKinds, ASecondSpeedCellRestartsTheBoostOnItsGrid) {
    // Speed cells in segments 2 and 5 of the floor. The first starts the boost at the landing; the second, on tick 63,
    // moves its end from tick 38 + 216 to the first multiple of 36 ticks from 38 that is 2 s after 63: 38 + 252.
    Level level = with_ring({}, floor_ring, CELL_ID::NORMAL);
    level.set_cell(Utilities::cell_index(floor_ring, 2), CELL_ID::SPEED);
    level.set_cell(Utilities::cell_index(floor_ring, 5), CELL_ID::SPEED);
    const Course course(level);
    const std::vector<Sample> played = samples(course, {}, 300);
    for (const auto& [tick, turn] : {std::pair{landing - 1, 1.0F},
                                     {landing, 2.0F},
                                     {landing + 216, 2.0F},
                                     {landing + 252, 2.0F},
                                     {landing + 253, 1.0F}}) {
        EXPECT_FLOAT_EQ(played.at(tick).turn, turn * turn_per_tick) << tick;
    }
}

TEST(CellKinds, ALandingEndsThePauseInTapsAfterAFloat) {
    // A float cell at the landing, plain floor after it: the player glides until a tap, which drops it.
    Level level = with_ring({}, floor_ring, CELL_ID::NORMAL);
    level.set_cell(Utilities::cell_index(floor_ring, 2), CELL_ID::FLOAT);
    const Course course(level);
    Attempt attempt = play_back(course, std::vector{60}, 60);
    ASSERT_EQ(attempt.taps(), 1);
    ASSERT_EQ(attempt.ability(), PHYSICS_ABILITY_CHANGE::DEFAULT);
    // The drop lands at once on the plain floor, and a landing ends the four ticks in which taps are refused after
    // floating, so a tap on the ground is taken at once.
    std::vector<bool> accepted;
    for (int tick = 0; tick < 5; ++tick) {
        accepted.push_back(attempt.accepts_tap());
        attempt.step(false);
    }
    EXPECT_THAT(accepted, testing::Each(true));
}

TEST(CellKinds, AFadeWallTurnsThePlayerOnceAndIsGoneWhenItComesRound) {
    Level level = with_ring({}, floor_ring, CELL_ID::NORMAL);
    const int wall = Utilities::cell_index(floor_ring + 1, 4);
    level.set_cell(wall, CELL_ID::FADE);
    const Course course(level);
    Attempt attempt(course);
    EventLog log;
    step_until<OnWallHitEvent>(attempt, log);
    const int hit = attempt.tick();
    EXPECT_EQ(log.all<AbilityCellOverlapEvent>().back().cellIndex, wall);
    while (attempt.tick() < hit + 8) {
        EXPECT_EQ(attempt.cell(wall), CELL_ID::FADE) << attempt.tick();
        attempt.step(false, &log);
    }
    EXPECT_EQ(attempt.cell(wall), CELL_ID::NONE);
    // Round the other way and through where the wall stood.
    while (attempt.tick() < hit + 1200) {
        attempt.step(false, &log);
    }
    EXPECT_EQ(log.all<OnWallHitEvent>().size(), 1U);
    EXPECT_EQ(attempt.outcome(), Outcome::playing);
}

} // namespace
} // namespace zuv
