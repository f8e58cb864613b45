/*
 * Checks how a level is read from text or values and written back. Reading is strict about the
 * text, where one bad entry rejects the whole, but lenient about the numbers, where unknown ones
 * fall back to a default. The tests fix the index of each stored value, so a change of layout
 * breaks them.
 */
#include "core/level/level.h"

#include <gmock/gmock.h>

#include <vector>

namespace zuv {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(LevelText, ReadsIntegersBetweenCommas) {
    EXPECT_THAT(read_level_text("1,-2,3"), Optional(ElementsAre(1, -2, 3)));
    // Spaces, tabs and line ends around a number are accepted, as are a plus sign and the smallest
    // int.
    EXPECT_THAT(read_level_text(" 1 ,\t+2, -2147483648\r\n"), Optional(ElementsAre(1, 2, -2147483648)));
    // The last entry is one above the largest int: it must be refused, not wrapped to a negative
    // number.
    for (const char* text : {"", " ", "1,2,3,", "1,,3", ",1", "1.5", "1 2", "0x1", "+-1", "+", "2147483648"}) {
        EXPECT_EQ(read_level_text(text), std::nullopt) << text;
    }
}

TEST(Level, ComesBackFromItsTextWithEverythingInItsPlace) {
    Level level;
    level.set_daily_option(1, {.type = 3, .bits_rule = 2, .target_code = 8});
    level.set_background(58);
    level.set_taps_target(4);
    level.set_time_target(1234);
    level.set_camera_effect(14);
    level.set_shape_effect(5, true);
    level.set_cell(1087, CELL_ID::FADE);
    level.set_same_solutions(true);
    level.set_solution(SolutionKind::taps, std::vector{12, 40});
    level.set_solution(SolutionKind::time, std::vector{7});

    std::vector<int> expected(1500);
    // Each pair is an index and the value a setter above must put there. Cells keep their own
    // index, taps begin at 1100 and times at 1300.
    const std::pair<int, int> places[] = {{19, 3},    {20, 2},    {21, 8},  {32, 58},  {34, 4},
                                          {35, 1234}, {40, 14},   {46, 1},  {1087, 9}, {1099, 55555},
                                          {1100, 12}, {1101, 40}, {1300, 7}};
    for (const auto& [index, value] : places) {
        expected[index] = value;
    }
    // All 1500 values are compared, so a setter that also touched another place would fail.
    EXPECT_EQ(read_level_text(level.text()), expected);
    EXPECT_EQ(Level::from_text(level.text()), level);
    EXPECT_THAT(taps_of(level.solution(SolutionKind::taps)), ElementsAre(12, 40));
    EXPECT_FALSE(Level::from_text(level.short_text()).value().has_solutions());
}

TEST(Level, NeedsTheShortFormAndReadsMissingValuesAsZero) {
    EXPECT_EQ(Level::from_values(std::vector<int>(1023)), std::nullopt);
    EXPECT_EQ(Level::from_values(std::vector<int>(1024)), Level());
    // Values beyond the full form are ignored, not refused.
    EXPECT_EQ(Level::from_values(std::vector<int>(5000)), Level());

    // 1101 values end at index 1100, the first tap, so the taps hold one entry and the times, cut
    // off altogether, none.
    std::vector<int> cut_short(1101);
    cut_short.back() = 30;
    const Level level = Level::from_values(cut_short).value();
    EXPECT_THAT(taps_of(level.solution(SolutionKind::taps)), ElementsAre(30));
    EXPECT_EQ(level.solution(SolutionKind::time), TapList{});
}

TEST(Level, MakesUnknownValuesHarmless) {
    // 59 is one above 58, a background in use; the rest are negative, beyond a byte and the
    // largest int.
    for (const int unknown : {-1, 59, 256, 2147483647}) {
        const Level level = Level::from_values(std::vector(1500, unknown)).value();
        EXPECT_EQ(level.background(), 0);
        EXPECT_EQ(level.camera_effect(), 0);
        EXPECT_FALSE(level.shape_effect(0));
        // Every cell from 64 to 1087 becomes a normal one, which makes 1024. The indices on either
        // side hold no cell.
        EXPECT_EQ(level.count(CELL_ID::NORMAL), 1024);
        EXPECT_EQ(level.cell(63), CELL_ID::NONE);
        EXPECT_EQ(level.cell(1088), CELL_ID::NONE);
    }
}

TEST(Level, CountsCoinsInTheEditableRingsOnly) {
    Level level = Level::from_values(std::vector(1500, static_cast<int>(CELL_ID::COIN))).value();
    // Coins count from 64 to 1023 only, 960 in all; the 64 cells of the outermost ring are left
    // out.
    EXPECT_EQ(level.count(CELL_ID::COIN), 960);
    // 1024 is the first cell past the editable rings and 1023 the last within them, so only the
    // second change matters.
    level.set_cell(1024, CELL_ID::NORMAL);
    EXPECT_TRUE(level.has_only_coins());
    level.set_cell(1023, CELL_ID::NORMAL);
    EXPECT_FALSE(level.has_only_coins());
}

} // namespace
} // namespace zuv
