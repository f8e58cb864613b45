/*
 * Checks the making of levels from designs and the rules that finished levels and whole sets are
 * held to. Levels come either from strokes painted in memory or from the project's own level
 * files. The fault tests follow one pattern: start from something without faults, spoil one thing
 * in a copy, and look for the message that names it. The rest compare the solver, replays and
 * likeness with results that are known or can be played back.
 */
#include "core/rules/playback.h"
#include "levels/design/design_file.h"
#include "levels/design/stroke.h"
#include "levels/level_file.h"
#include "levels/level_maker.h"
#include "levels/proof/likeness.h"
#include "levels/proof/route_facts.h"
#include "levels/proof/set_faults.h"
#include "levels/solver/solver.h"

#include <gmock/gmock.h>

#include <functional>

namespace zuv {
namespace {

using testing::Contains;
using testing::HasSubstr;

const Project project{ZUV_SOURCE_DIR};
const LevelSet& first_world = level_sets().front();

// Builds a level without a design file. Strokes are painted in the order given, so a later one can
// replace cells of an earlier one, as when an X is put into a finished floor.
Level drawn(const std::vector<std::vector<std::string>>& strokes) {
    Level level;
    for (const std::vector<std::string>& stroke : strokes) {
        paint_stroke(level, stroke, {});
    }
    return level;
}

TEST(LevelMaker, ReproducesShippedLevels) {
    // Reads the project's real design file, so a change to a design, to the solver or to the text
    // format shows here until the level files are made again.
    const std::vector<Design> designs = read_design_file(project.design_file(first_world), first_world);
    for (const int number : {1, 3, 8}) {
        const Slot slot{&first_world, number};
        // Slots count from 1 and the designs from 0, hence the subtraction. The comparison is of
        // the whole text, and text() does not end its line, so the newline that the file has is
        // added.
        EXPECT_EQ(make_level(designs.at(number - 1).level, slot).level.text() + '\n',
                  read_whole_file(project.level_file(slot)));
    }
}

TEST(LevelMaker, SaysWhyALevelFails) {
    const std::pair<Level, const char*> cases[] = {
        {drawn({{"8", "#"}}), "0 coins"},
        {drawn({{"8", "#"}, {"9@20", "o"}}), "won without a tap"},
        {drawn({{"8@10", "#o"}}), "no floor"},
        {drawn({{"8", "#S"}, {"12@20", "o"}}), "may not use speed"},
        {drawn({{"8", "#"}, {"20@20", "o"}}), "never reached: 20@20"},
        {drawn({{"8", "#"}, {"13@8", "o"}}), "too short"},
        {drawn({{"12@0", "#16"}, {"16@18", "#6"}, {"17@23", "o"}}), "has 6"},
    };
    for (const auto& [level, fault] : cases) {
        // Contains lets a level have further faults beside the expected one, because one bad
        // layout can break several rules at once.
        EXPECT_THAT(make_level(level, {&first_world, 1}).faults, Contains(HasSubstr(fault)));
    }
}

TEST(LevelFaults, CatchSpoiledSolutions) {
    const Slot slot{find_level_set("daily-0"), 1};
    Level design = drawn({{"8", "#"}, {"13@20", "o"}});
    design.set_daily_option(0, {1, 1, 0});
    design.set_daily_option(1, {3, 3, 0});
    const MadeLevel made = make_level(design, slot);
    // The level must start without faults, or a message found below might not come from the change
    // that was made to it.
    ASSERT_THAT(made.faults, testing::IsEmpty());

    const std::pair<std::function<void(Level&)>, const char*> cases[] = {
        {[](Level& level) { level.set_taps_target(2); }, "taps target"},
        {[](Level& level) { level.set_time_target(level.time_target() + 1); }, "time target"},
        {[](Level& level) { level.set_same_solutions(!level.same_solutions()); }, "marker"},
        {[](Level& level) { level.set_solution(SolutionKind::time, Taps{100}); }, "does not win"},
        {[](Level& level) {
             // Index 1 is reported as "daily option 2" because the messages count from one. Only
             // the third number differs from the option the level was made with.
             level.set_daily_option(1, {3, 3, 8});
         },
         "daily option 2"},
        {[](Level& level) {
             level.set_daily_option(0, {1, 1, 5});
         },
         "daily option 1"},
    };
    for (const auto& [spoil, fault] : cases) {
        // A fresh copy for each case keeps one change from adding to the next.
        Level level = made.level;
        spoil(level);
        EXPECT_THAT(solution_faults(level, slot), Contains(HasSubstr(fault)));
    }
}

TEST(LevelFaults, CatchValuesThatTheFormatWantsZero) {
    const Level made = read_level_file(project.level_file({&first_world, 3}));
    ASSERT_THAT(layout_faults(made, {&first_world, 3}), testing::IsEmpty());
    // The taps target is the number of taps in the solution, so this index lies a few values
    // beyond the last of them.
    const int after_last_tap = level_index::taps_solution + made.taps_target() + 5;
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{5, 7}, "header value 5"},
        {{level_index::shape_effects + 2, 2}, "music shape 2"},
        {{1090, 3}, "reserved value 1090"},
        {{level_index::same_solutions, 12345}, "marker is 12345"},
        {{after_last_tap, 900}, "goes on after its last tap"},
    };
    for (const auto& [change, fault] : cases) {
        // Works on the raw values, because the setters of Level take meanings and not positions in
        // the file.
        std::vector<int> values(made.values().begin(), made.values().end());
        values[change.first] = change.second;
        EXPECT_THAT(layout_faults(*Level::from_values(values), {&first_world, 3}), Contains(HasSubstr(fault))) << fault;
    }
}

TEST(SetFaults, WantAWorldToOpenWithOneTapAndEndOnItsHardest) {
    std::vector<Level> world;
    for (Slot slot{&first_world, 1}; slot.number <= first_world.size; ++slot.number) {
        // Pushed in slot order, so world[0] is level 1. The swaps below use these indexes while
        // the messages use level numbers.
        world.push_back(read_level_file(project.level_file(slot)));
    }
    ASSERT_THAT(set_faults(first_world, world), testing::IsEmpty());
    // Swapping {1, 9} puts level 10, of difficulty 16, in the place of level 2, so the unmoved
    // level 3 with its 4 is now too steep a drop. Swapping {13, 14} moves the last level to place
    // 14, where it is harder than the one that now ends the world.
    const std::pair<std::pair<int, int>, const char*> swaps[] = {
        {{13, 14}, "level 14 is harder than the last"},
        {{0, 3}, "the first level should take one tap"},
        {{1, 9}, "level 3 drops to difficulty 4 after 16 of level 2"},
        {{0, 1}, "level 2 is among the first 3, yet it does not depend on jump cells"},
    };
    for (const auto& [levels, fault] : swaps) {
        std::vector<Level> shuffled = world;
        std::swap(shuffled[levels.first], shuffled[levels.second]);
        EXPECT_THAT(set_faults(first_world, shuffled), Contains(HasSubstr(fault))) << fault;
    }
}

TEST(SetFaults, WantEachNameOnceAndThemedWorldsHarder) {
    const auto outline = [](std::string_view set, std::vector<std::string> names, std::vector<int> curve) {
        return SetOutline{find_level_set(set), std::move(names), std::move(curve)};
    };
    // The daily set has a name but no curve, and that alone must not count as a fault.
    const std::vector<SetOutline> sound = {
        outline("world-0", {"Spring", "Hourglass"}, {2, 8}),
        outline("world-6", {"Anvil", "Chain"}, {9, 12}),
        outline("daily-0", {"Swell"}, {}),
    };
    ASSERT_THAT(faults_across_sets(sound), testing::IsEmpty());

    std::vector<SetOutline> spoiled = sound;
    spoiled[2].names.emplace_back("hourglass");
    // Lowers the average of world-6 from 10.5 to (2 + 7) / 2 = 4.5, below the (2 + 8) / 2 = 5.0 of
    // world-0. The name added above differs from "Hourglass" in its capital, so names are compared
    // without regard to case.
    spoiled[1].curve = {2, 7};
    // Asks for exactly these two faults, so an extra message fails the test as well as a missing
    // one.
    EXPECT_THAT(faults_across_sets(spoiled),
                testing::UnorderedElementsAre("daily-0/02 is named \"hourglass\" like world-0/02",
                                              "world-6 is no harder than world-0: difficulty 4.5 to 5.0 on average"));
}

TEST(Leeway, AgreesWithPlainPlayback) {
    const Level level = read_level_file(project.level_file({&first_world, 9}));
    const Course course(level);
    const Replay replay(course, stored_taps(level, SolutionKind::taps));
    for (int tap = 0; tap < std::ssize(replay.taps()); ++tap) {
        const Leeway run = replay.leeway(tap, 100);
        // Goes one tick past both ends, so a leeway that is too short fails as surely as one that
        // is too long. For a run of 40 to 45 it plays 39 to 46 and expects a win from 40 to 45
        // only.
        for (int tick = run.first - 1; tick <= run.last + 1; ++tick) {
            // The other taps stay where they are, since the leeway is that of one tap alone.
            Taps moved = replay.taps();
            moved[tap] = tick;
            // A moved tap can delay the win, so playback gets 200 ticks more than the replay took.
            // Without them a late win would look like a loss.
            EXPECT_EQ(play_back(course, moved, replay.ticks() + 200).outcome() == Outcome::won,
                      tick >= run.first && tick <= run.last);
        }
    }
}

TEST(Solver, FindsTheFewestTapsWhenATapsRoomBeginsInTheAir) {
    // The keyhole's last tap is kept for 9 of its 22 ticks in the air before a landing, which the window of a leap for
    // 12 ticks does not count: a route of 2 taps passes, but only a narrower window offers it.
    const Level level = read_level_file(project.level_file({&first_world, 6}));
    EXPECT_EQ(solve(Course(level), 12).fewest_taps.size(), 2U);
}

TEST(RouteFacts, DeathCountsOnlyWhereItThreatens) {
    // The floor is ring 8 and the coin is above it. An X in the floor itself is in the player's
    // way, while the same X in ring 4 lies beneath the floor and makes no difference to the route.
    for (const auto& [place, threatens] : {std::pair{"8@10", true}, std::pair{"4@10", false}}) {
        const Level level = make_level(drawn({{"8", "#"}, {place, "X"}, {"13@20", "o"}}), slot_of_file("x")).level;
        const Course course(level);
        EXPECT_EQ(depends_on(level, Replay(course, stored_taps(level, SolutionKind::taps)), CELL_ID::DEATH), threatens);
    }
}

TEST(Likeness, SeesThroughATurnAndASmallChange) {
    const Level level = drawn({{"8@0", "#20"}, {"22@3", "#9"}});
    Level turned = level;
    // Turns both rings together, so their places relative to each other are kept. The coin then
    // added is the small change that must not hide the likeness.
    turn_level(turned, 11);
    turned.set_cell(100, CELL_ID::COIN);
    EXPECT_TRUE(Likeness(level).is_like(Likeness(turned)));
    // The same two arcs, but the upper one is moved 10 cells against the lower. No turn of the
    // whole level undoes that, so it counts as a different level.
    EXPECT_FALSE(Likeness(level).is_like(Likeness(drawn({{"8@0", "#20"}, {"22@13", "#9"}}))));
}

} // namespace
} // namespace zuv
