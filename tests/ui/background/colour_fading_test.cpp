/*
 * Checks how fading_colour picks a colour from a row of them by scroll position, between
 * neighbours, beyond both ends and for a position that is not a number.
 */
#include "ui/background/colour_fading.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zuv {
namespace {

constexpr Colour red{1, 0, 0, 1};
constexpr Colour green{0, 1, 0, 1};
constexpr Colour blue{0, 0, 1, 1};
constexpr Colour clear{0, 0, 0, 0};

void expect_near(Colour actual, Colour expected, float x) {
    constexpr float within = 1e-5F;
    // The position is printed on failure, since it tells which case of the table went wrong.
    EXPECT_NEAR(actual.r, expected.r, within) << x;
    EXPECT_NEAR(actual.g, expected.g, within) << x;
    EXPECT_NEAR(actual.b, expected.b, within) << x;
    EXPECT_NEAR(actual.a, expected.a, within) << x;
}

TEST(ColourFading, BlendsNeighboursByTheScrollPositionAndHoldsTheEnds) {
    const std::vector<Colour> colours = {red, green, blue};
    const struct {
        float x;
        Colour expected;
    } cases[] = {
        {0.25F, {0.5F, 0.5F, 0, 1}},
        {0.5F, green},
        {0.75F, {0, 0.5F, 0.5F, 1}},
        {1, blue},
        {1.2F, blue},
        {0.9999999F, blue},
        {0, red},
        {-0.3F, red},
        {std::numeric_limits<float>::quiet_NaN(), {1, 1, 1, 1}},
    };
    for (const auto& [x, expected] : cases) {
        // Three colours lie 0.5 apart, so x = 0.25 is halfway from red to green and gives {0.5,
        // 0.5, 0, 1}.
        expect_near(fading_colour(colours, 0.5F, x), expected, x);
    }
}

TEST(ColourFading, AMissingTagBlendsTowardClear) {
    // Clear is zero in all four channels, so the blend loses opacity as well as red.
    expect_near(fading_colour({red, clear}, 1, 0.5F), {0.5F, 0, 0, 0.5F}, 0.5F);
}

} // namespace
} // namespace zuv
