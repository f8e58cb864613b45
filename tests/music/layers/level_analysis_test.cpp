/*
 * Lays small levels by hand and holds three readings of them against figures worked out
 * beforehand: steps in the outline, the filling of the pad's bands, and the groups that give a
 * bass. Each test fills arcs of rings through one helper and then runs a single analysis on the
 * result. The levels mix cells that count with cells that must not, such as coins, so a wrong
 * filter shows up as a changed number.
 */
#include "core/level/disc_grid.h"
#include "music/layers/level_analysis.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using Utilities::cell_index;

void fill(Level& level, int ring, int first, int count, CELL_ID kind = CELL_ID::NORMAL) {
    // An arc may run past the last segment: from 31 with a count of 2 it reaches 32, which
    // cell_index has to bring back to 0.
    for (int segment = first; segment < first + count; ++segment) {
        level.set_cell(cell_index(ring, segment), kind);
    }
}

TEST(LevelAnalysis, GlitchesMarkTheStepsInTheOutline) {
    using GlitchHitLevelAnalysis::AnalyseLevelForMelodies;
    Level level;
    fill(level, 10, 0, 32);
    fill(level, 3, 4, 5);
    fill(level, 15, 8, 1, CELL_ID::COIN);
    // The arc on ring 3 lies below the full ring 10 and the cell on ring 15 is a coin, so neither
    // makes a step.
    EXPECT_THAT(AnalyseLevelForMelodies(level, 8), Each(0));

    fill(level, 11, 0, 1);
    fill(level, 12, 0, 1);
    // A fine ring raises the outline over two columns, but only the coarse rings count towards the clip.
    fill(level, 22, 5, 1);
    std::array<int, steps_per_loop> expected{};
    // Column 0 now stands two rings above its neighbours. The mark goes to the column before each
    // change: 31 for the rise, 0 for the fall.
    expected[31] = expected[0] = 2;
    expected[3] = 1;
    EXPECT_EQ(AnalyseLevelForMelodies(level, 8), expected);
    EXPECT_EQ(AnalyseLevelForMelodies(level, 2)[0], 1);
    EXPECT_THAT(AnalyseLevelForMelodies(level, 0), Each(0));
}

TEST(LevelAnalysis, PadBandsAreSharesOfTheBusiestInTheirHalf) {
    Level level;
    level.set_background(5);
    fill(level, 2, 0, 3);
    // Three rings make a band, from ring 2 on. Segment 15 is the last of the first half, so band 0
    // has 3 + 1 = 4 there, the most of that half.
    fill(level, 4, 15, 1);
    // Segments 14 and 15 give the first half 2 of 4, and segment 16 gives the second half 1 of 2.
    fill(level, 5, 14, 3);
    fill(level, 8, 0, 9, CELL_ID::COIN);
    // Both cells lie over column 0 and count once, 1 of 4. On ring 25, cells 61 and 62 lie over
    // columns 30 and 31 and count twice.
    fill(level, 20, 0, 2);
    fill(level, 25, 61, 2);
    fill(level, 26, 0, 64);
    const auto analysis = PadPulseLevelAnalysis::AnalyseLevelForMelodies(level);
    EXPECT_THAT(analysis.percentagePerChordA, ElementsAre(1, 0.5F, 0, 0, 0, 0, 0.25F, 0));
    EXPECT_THAT(analysis.percentagePerChordB, ElementsAre(0, 0.5F, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(PadPulseLevelAnalysis::AnalyseLevelForMelodies({}).percentagePerChordA, Each(0));
}

TEST(LevelAnalysis, BassGroupsAreTouchingCellsOfOneKind) {
    Level level;
    fill(level, 3, 31, 2, CELL_ID::SPEED); // Across the top of the disc.
    fill(level, 3, 1, 1, CELL_ID::FLOAT);
    for (const int ring : {5, 6, 7}) {
        // The middle cell is covered on both sides, so only those on rings 5 and 7 are listed as
        // exposed.
        fill(level, ring, 9, 1, CELL_ID::JUMP);
    }
    // A bridge over two groups joins the earlier.
    fill(level, 10, 4, 1, CELL_ID::FADE);
    fill(level, 10, 6, 1, CELL_ID::FADE);
    fill(level, 11, 4, 3, CELL_ID::FADE);
    fill(level, 24, 0, 5, CELL_ID::JUMP);

    const auto group = [](CELL_ID kind, int ring, auto... exposed) {
        return FieldsAre(static_cast<int>(kind), ring, testing::UnorderedElementsAre(exposed...), false);
    };
    EXPECT_THAT(find_bass_groups(level), ElementsAre(group(CELL_ID::SPEED, 3, cell_index(3, 31), cell_index(3, 0)),
                                                     group(CELL_ID::FLOAT, 3, cell_index(3, 1)),
                                                     group(CELL_ID::JUMP, 5, cell_index(5, 9), cell_index(7, 9)),
                                                     group(CELL_ID::FADE, 10, cell_index(10, 4), cell_index(11, 4),
                                                           cell_index(11, 5), cell_index(11, 6)),
                                                     group(CELL_ID::FADE, 10, cell_index(10, 6))));
}

} // namespace
} // namespace zuv
