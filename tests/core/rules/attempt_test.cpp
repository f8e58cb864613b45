/*
 * Plays small levels through Attempt and checks the outcome, the counters and the events that it
 * raises. Attempts are stepped directly or handed to play_back, and an observer such as EventLog
 * or Recorder collects what happens on the way. A tick found in one run is used to time the taps
 * of another, which works because the same course and taps give the same play. The random tests
 * use fixed seeds, and the last tests drive CellChanges without an attempt.
 */
#include "core/level/disc_grid.h"
#include "core/rules/attempt.h"
#include "core/rules/attempt_support.h"
#include "core/rules/playback.h"

#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

namespace zuv {
namespace {

using testing::ElementsAre;

constexpr int floor_ring = 15;

Level floor_of(CELL_ID kind) {
    return with_ring({}, floor_ring, kind);
}

// Plays a fresh attempt without taps until the first Event and returns the tick it stands at. The
// number also holds for another attempt on the same course, as long as that one has no earlier
// tap.
template <typename Event>
int tick_of_first(const Course& course) {
    Attempt attempt(course);
    EventLog log;
    step_until<Event>(attempt, log);
    return attempt.tick();
}

// Builds one type check per expected event. ElementsAre also compares the length, so an extra or
// missing event fails; the fields of the events are not looked at.
template <typename... Events>
auto are_in_order() {
    return ElementsAre(
        testing::Truly([](const AttemptEvent& event) { return std::holds_alternative<Events>(event); })...);
}

// Keeps the taps that the attempt reports as made, not the ones passed to step, so a refused tap
// leaves no entry.
struct Recorder : AttemptObserver {
    TapList recording{};

    void on_event(const AttemptEvent& event) override {
        if (const auto* tap = std::get_if<TapMadeEvent>(&event)) {
            record_tap(recording, *tap);
        }
    }
};

TEST(Taps, CountOnlyAfterTheFirstLanding) {
    const Course course(floor_of(CELL_ID::NORMAL));
    const int landing = tick_of_first<OnCeilingOrFloorHit>(course);
    // The early tap is not buffered, and it stalls the one after it.
    EXPECT_EQ(play_back(course, std::vector{landing, 100}, 200).taps(), 0);
    // On the landing tick itself a tap is still too early. One tick later the landing is done, so
    // this tap counts and the one on tick 100 is free to count too.
    EXPECT_EQ(play_back(course, std::vector{landing + 1, 100}, 200).taps(), 2);
}

TEST(Taps, ARefusedTapIsTriedForNineMoreTicks) {
    const Course course(floor_of(CELL_ID::NORMAL));
    Attempt jump = play_back(course, std::vector{100}, 100);
    while (!jump.accepts_tap()) {
        jump.step(false);
    }
    // accepts_tap speaks of the step to come, so the tick that can take the tap is one past the
    // current one.
    const int first_chance = jump.tick() + 1;
    // If the first chance were tick 120, a tap due on 111 would be tried on 111 and nine more
    // ticks, the last being 120. One due on 110 gives up after 119, and playing on to 300 does not
    // bring it back.
    EXPECT_EQ(play_back(course, std::vector{100, first_chance - 9}, first_chance).taps(), 2);
    EXPECT_EQ(play_back(course, std::vector{100, first_chance - 10}, 300).taps(), 1);
}

TEST(Taps, TheTwoHundredthSpoilsTheRecording) {
    const Course course(floor_of(CELL_ID::NORMAL));
    Attempt attempt(course);
    Recorder recorder;
    // Taps just when the attempt would take it, so no tap is refused and the count reaches its
    // goal.
    const auto jump_until = [&](int taps) {
        while (attempt.taps() < taps) {
            attempt.step(attempt.accepts_tap(), &recorder);
        }
    };
    jump_until(199);
    EXPECT_EQ(taps_of(recorder.recording).size(), 199U);
    // Goes a few taps beyond the two hundredth, since later taps must not start a new list in the
    // emptied recording.
    jump_until(205);
    EXPECT_TRUE(taps_of(recorder.recording).empty());
}

// Checks two things on each random level: a state copied out on any tick carries on exactly like
// the attempt it came from, and the recorded taps alone lead to the same end state.
TEST(Attempt, RecordingsReplayAndSavedStatesPlayOnAlike) {
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        const Course course(strewn_level(random));
        Attempt live(course);
        Recorder recorder;
        while (!live.is_over() && live.tick() < 1500) {
            const bool tap = random() % 20 == 0;
            // Must be made before the live step, so that both take the same step from the same
            // state. The copy has no observer, which also shows that being watched does not change
            // the play.
            Attempt restored(course, live.state());
            live.step(tap, &recorder);
            restored.step(tap);
            ASSERT_EQ(restored.state(), live.state());
        }
        // Stops at the live attempt's tick, because the states compared below include the tick.
        const Attempt replay = play_back(course, recorder.recording, live.tick());
        AttemptState replayed = replay.state();
        // Taps that came to nothing are not kept, and they touch only the picture.
        replayed.appearance = live.state().appearance;
        ASSERT_EQ(replayed, live.state()) << "round " << round;
    }
}

TEST(Attempt, TheSituationHashIgnoresTheScoreButNotTheCells) {
    const AttemptState start;
    AttemptState other = start;
    other.tick = 576;
    other.tapsCompleted = 3;
    EXPECT_EQ(situation_hash(other), situation_hash(start));
    other.cells.set_platform_to_activated(100);
    EXPECT_NE(situation_hash(other), situation_hash(start));
    // Starts again from the plain state, so that the removed cell alone has to change the hash. It
    // is the last cell, which a hash that stopped short would miss.
    other = start;
    other.cells.remove(Course::last_cell);
    EXPECT_NE(situation_hash(other), situation_hash(start));
}

TEST(Attempt, MangledLevelTextsAreRefusedOrPlayed) {
    std::mt19937 random(2);
    // The last entry is a string of one null character; written as a plain literal it would be
    // empty like the first.
    const std::string debris[] = {"", ",", "-", "7", "99999", "-2147483648", " ", "\n", "x", ",6,6,6", {'\0'}};
    int played = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = strewn_level(random).text();
        for (unsigned edits = 1 + random() % 3; edits > 0; --edits) {
            // One edit in ten cuts off everything from its position on. The others replace one
            // character or insert between two.
            const std::size_t length = random() % 10 == 0 ? text.size() : random() % 2;
            // The position may equal the text's size, which appends; anything larger would make
            // replace throw. A length that runs past the end is cut to fit.
            text.replace(random() % (text.size() + 1), length, debris[random() % std::size(debris)]);
        }
        if (const auto level = Level::from_text(text)) {
            const Course course(*level);
            Attempt attempt(course);
            for (int tick = 0; tick < 1000; ++tick) {
                attempt.step(random() % 20 == 0);
            }
            ASSERT_LE(attempt.coins(), course.coin_count());
            ++played;
        }
    }
    // Both bounds matter: the edits must leave enough levels playable to exercise the rules and
    // break enough to exercise the refusal.
    EXPECT_GT(played, 20);
    EXPECT_LT(played, 380);
}

TEST(Ending, SeveralProbesMakeOneDeath) {
    const Course course(floor_of(CELL_ID::DEATH));
    EventLog log;
    Attempt attempt = play_back(course, {}, 200, &log);
    const int last_tick = attempt.tick();
    // The attempt is already over, so neither a further step with a tap nor a kill may move the
    // tick or report a second death.
    attempt.step(true, &log);
    attempt.kill(&log);
    EXPECT_EQ(attempt.tick(), last_tick);
    EXPECT_EQ(log.all<SpecialAbilityEvent>().size(), 1U);
    ASSERT_EQ(log.all<OnPlayerDeath>().size(), 1U);
    EXPECT_TRUE(log.all<OnPlayerDeath>()[0].platformDeath);
}

TEST(Ending, AnEmptyDiscIsAFall) {
    // The braces are needed: with parentheses this line would declare a function.
    const Course course{Level()};
    EventLog log;
    EXPECT_EQ(play_back(course, {}, 200, &log).outcome(), Outcome::died);
    EXPECT_FALSE(log.all<OnPlayerDeath>().at(0).platformDeath);
}

// Sets the player on a floor of death cells with the level's one coin just above it, so that a
// single step finds both.
TEST(Ending, AWinBeatsADeathInTheSameTick) {
    Level level = floor_of(CELL_ID::DEATH);
    level.set_cell(Utilities::cell_index(floor_ring + 1, 0), CELL_ID::COIN);
    const Course course(level);
    AttemptState on_the_floor;
    // The top of ring 15 is the foot of ring 16: 16 * 0.75 = 12.
    on_the_floor.player.height = (floor_ring + 1) * GlobalSettings::LAYER_THICKNESS;
    // A segment is 11.25 degrees wide, so segment 0 has its middle at 5.625. The step turns the
    // disc by 0.625 from 5 to just there, which is why the coin is reported at x = 0.
    on_the_floor.disc.rotationValue = 5;
    Attempt attempt(course, on_the_floor);
    EventLog log;
    attempt.step(false, &log);

    EXPECT_EQ(attempt.outcome(), Outcome::won);
    EXPECT_EQ(log.all<OnPlayerDeath>().size(), 1U);
    // The death is logged before these four events, so the win is settled later in the tick and
    // its outcome stands.
    EXPECT_THAT(
        std::vector(log.events.end() - 4, log.events.end()),
        (are_in_order<OnCoinCollect, OnAllCoinsCollected, PhysicsAbilityChangeEvent, BasePhysicsHandlerChange>()));
    const OnCoinCollect coin = log.all<OnCoinCollect>().at(0);
    EXPECT_TRUE(coin.finalCoin);
    EXPECT_NEAR(coin.location.x, 0, 0.001);
    EXPECT_NEAR(coin.location.y, 12.6, 0.001);
}

TEST(Ending, AnObserverCanCompleteTheAttemptAtACoinTarget) {
    const Course course(with_ring(floor_of(CELL_ID::NORMAL), floor_ring + 1, CELL_ID::COIN));
    // Ends the attempt from inside its own step, while the coin's event is still being delivered.
    // The pointer has to be set before the first step, as on_event uses it unchecked.
    struct CoinTarget : EventLog {
        Attempt* attempt = nullptr;

        void on_event(const AttemptEvent& event) override {
            // Logs first, so that the coin stands before the events that complete sends through
            // this same observer.
            EventLog::on_event(event);
            if (std::holds_alternative<OnCoinCollect>(event) && attempt->coins() == 3) {
                attempt->complete(this);
            }
        }
    } target;
    Attempt attempt(course);
    target.attempt = &attempt;
    // Runs far beyond the third coin: the ring still holds more, but a finished attempt must not
    // collect them.
    for (int tick = 0; tick < 600; ++tick) {
        attempt.step(false, &target);
    }
    EXPECT_EQ(attempt.outcome(), Outcome::won);
    EXPECT_EQ(attempt.coins(), 3);
    EXPECT_EQ(target.all<OnAllCoinsCollected>().size(), 1U);
}

TEST(SpecialCells, FloatingRaisesItsEventsInOrderAndFlashesOnce) {
    const Course course(floor_of(CELL_ID::FLOAT));
    // Stops one tick before the landing, so that the next step's log holds the events of the
    // landing and nothing earlier.
    Attempt attempt = play_back(course, {}, tick_of_first<OnCeilingOrFloorHit>(course) - 1);
    EventLog log;
    attempt.step(false, &log);
    EXPECT_THAT(log.events, (are_in_order<OnCeilingOrFloorHit, AbilityCellOverlapEvent, SpecialAbilityEvent,
                                          PhysicsAbilityChangeEvent, BasePhysicsHandlerChange, PlatformFlashEvent>()));
    for (int tick = 0; tick < 100; ++tick) {
        attempt.step(false, &log);
    }
    EXPECT_EQ(log.all<PlatformFlashEvent>().size(), 1U);

    log.events.clear();
    attempt.step(true, &log);
    // Keeps the events that the tap itself causes and drops what the same step raises after them.
    log.events.resize(5);
    EXPECT_THAT(log.events, (are_in_order<TapMadeEvent, PhysicsAbilityChangeEvent, BasePhysicsHandlerChange,
                                          Player_Taps_For_Event, FloatReleasedEvent>()));
}

TEST(SpecialCells, ABoostLasts216TicksEvenIfTheAttemptEnds) {
    const Course course(floor_of(CELL_ID::SPEED));
    Attempt attempt = play_back(course, {}, tick_of_first<SpecialAbilityEvent>(course));
    EXPECT_EQ(attempt.state().counts.num_2zoom, 1);
    attempt.kill();
    EventLog log;
    // These are 215 silent steps; the one after the loop is the 216th and ends the boost, although
    // the attempt was killed at its start.
    for (int tick = 1; tick < 216; ++tick) {
        attempt.step(false, &log);
    }
    EXPECT_TRUE(log.events.empty());
    attempt.step(false, &log);
    EXPECT_THAT(log.events, (are_in_order<OnSpeedEventFinished, SpecialAbilityFinishedEvent>()));
}

TEST(FadeCells, GoNineTicksAfterTheLastTouchOrOnTheTwentyFifth) {
    constexpr int brushed = 100;
    constexpr int stood_on = 200;
    CellChanges cells;
    cells.set_platform_to_activated(brushed);
    for (int tick = 1; tick <= 25; ++tick) {
        // Every touch renews the short countdown, so this cell outlives the brushed one, but not
        // beyond the twenty-fifth step.
        cells.set_platform_to_activated(stood_on);
        cells.step_fade_cells();
        EXPECT_EQ(cells.is_gone(brushed), tick >= 9) << tick;
        EXPECT_EQ(cells.is_gone(stood_on), tick == 25) << tick;
    }
    EXPECT_FALSE(cells.is_any_fading());
}

TEST(FadeCells, EveryCellTouchedWithinOneCountdownKeepsItsOwn) {
    // Three new cells a tick, as many reports as one tick can make.
    constexpr int per_tick = 3;
    // A cell lasts nine steps, so up to 9 * 3 = 27 countdowns run at once.
    CellChanges cells;
    for (int tick = 0; tick < 30; ++tick) {
        for (int report = 0; report < per_tick; ++report) {
            cells.set_platform_to_activated(100 + per_tick * tick + report);
        }
        cells.step_fade_cells();
        for (int touched = 0; touched <= tick; ++touched) {
            // The step of the touch counts as the first of nine: cells touched on tick 0 are gone
            // after tick 8, those of tick 1 after tick 9.
            ASSERT_EQ(cells.is_gone(100 + per_tick * touched), touched <= tick - 8) << tick << " " << touched;
        }
    }
}

} // namespace
} // namespace zuv
