/*
 * Checks the arithmetic between cell indices, rings, segments and points. Rings below 20 have 32
 * segments and the others 64, so many cases sit at that change, at the wrap from the last segment
 * to the first, or at the rim.
 */
#include "core/level/disc_grid.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zuv::Utilities {
namespace {

TEST(DiscGrid, NumbersTheCellsRingByRing) {
    int index = 0;
    // Ring 20 begins at 20 * 32 = 640. A negative ring must give the same cell as its positive
    // twin.
    for (int layer = 0; layer <= 27; ++layer) {
        for (int segment = 0; segment < (layer < 20 ? 32 : 64); ++segment, ++index) {
            ASSERT_EQ(cell_index(layer, segment), index);
            ASSERT_EQ(cell_index(-layer, segment), index);
            ASSERT_EQ(ConvertIndexToLayer(index), layer);
            ASSERT_EQ(ConvertIndexToSegment(index), segment);
        }
    }
}

TEST(DiscGrid, FindsNeighbours) {
    // From 608, in ring 19, one ring out leads to two narrower cells, and the rotation picks
    // between them: 5 degrees gives 640, 6 gives 641. From 5, two rings in is ring -2, which
    // counts as ring 2: 64 + 5 = 69.
    const struct {
        int index, segments, layers;
        float rotation;
        int expected;
    } cases[] = {
        {64, -1, 0, 0, 95},   {703, 1, 0, 0, 640}, {608, 0, 1, 5, 640},      {608, 0, 1, 6, 641},
        {641, 0, -1, 0, 608}, {5, 0, -2, 0, 69},   {1030, 0, 1, 0, no_cell}, {no_cell, 0, 3, 0, no_cell},
    };
    for (const auto& [index, segments, layers, rotation, expected] : cases) {
        EXPECT_EQ(GetCellOffsetFromIndex(index, segments, layers, rotation), expected) << index;
    }
}

TEST(DiscGrid, FindsTheCellUnderAPoint) {
    EXPECT_EQ(GetArrayIndexFromPosition(0, 2, 0), 64);
    EXPECT_EQ(GetArrayIndexFromPosition(2, -0.1F, 0), 72);
    EXPECT_EQ(GetArrayIndexFromPosition(-0.1F, 2, 0), 95);
    // A turn of 100 degrees brings segment 8 under the point, as 100 / 11.25 is 8.9.
    EXPECT_EQ(GetArrayIndexFromPosition(0, 2, 100), 72);
    EXPECT_EQ(GetArrayIndexFromPosition(0, 20.5F, 0), 1088);
    EXPECT_EQ(GetArrayIndexFromPosition(0, 21.25F, 0), no_cell);
}

TEST(DiscGrid, TheQuickRemainderIsExact) {
    for (const float edge : {-720.0F, -360.0F, 0.0F, 0.1F, 360.0F, 500.3F, 720.0F}) {
        // The closest floats on both sides of each edge, where a rounding error would pick the
        // wrong turn.
        for (const float value : {std::nextafter(edge, -1000.0F), edge, std::nextafter(edge, 1000.0F)}) {
            EXPECT_EQ(remainder_of(value, 360), std::fmod(value, 360.0F)) << value;
            // The second remainder matters just below 0: adding 360 rounds to 360 itself, which
            // must become 0.
            EXPECT_EQ(Modulas(value, 360.0F), std::fmod(std::fmod(value, 360.0F) + 360, 360.0F)) << value;
        }
    }
}

} // namespace
} // namespace zuv::Utilities
