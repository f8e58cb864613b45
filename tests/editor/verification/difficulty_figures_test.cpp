/*
 * Checks the arithmetic that turns tap times and inverse tolerances into six difficulty figures,
 * and the whole number in which one figure is sent.
 */
#include "editor/verification/difficulty_figures.h"
#include "online/actions/verified_value.h"

#include <gmock/gmock.h>

#include <limits>

namespace zuv::ultimate_verification {
namespace {

TEST(DifficultyFigures, SpacingReadsOnlyTheRecordedTapsWithinTheTarget) {
    const std::vector<int> taps{100, 120, 170};
    const TapSpacing spacing = measure_spacing(taps, 4, 8.0F);
    // The rate divides the target, not the recorded count: 4 / 8 = 0.5.
    EXPECT_FLOAT_EQ(spacing.taps_per_time, 0.5F);
    // Gaps of 20 and 50 ticks; the target's fourth tap was never recorded.
    EXPECT_FLOAT_EQ(spacing.gap_weight_total_AV, (10.0F / 20 + 10.0F / 50) / 4);
    // A target of 2 leaves out the gap of 50.
    EXPECT_FLOAT_EQ(measure_spacing(taps, 2, 8.0F).gap_weight_total_AV, 10.0F / 20 / 2);
}

TEST(DifficultyFigures, SixFiguresFromTheInverseTolerances) {
    const std::vector<float> inverse{1.0F, 0.25F};
    const Figures figures = difficulty_figures(inverse, {.taps_per_time = 2, .gap_weight_total_AV = 0.5F});
    // The first two are the sum, 1 + 0.25, and the sum of squares, 1 + 0.0625.
    EXPECT_FLOAT_EQ(figures[0], 1.25F);
    EXPECT_FLOAT_EQ(figures[1], 1.0625F);
    EXPECT_FLOAT_EQ(figures[2], 2.5F);
    EXPECT_FLOAT_EQ(figures[3], 0.625F);
    EXPECT_FLOAT_EQ(figures[4], 2.5F);
    EXPECT_FLOAT_EQ(figures[5], 0.115625F);
}

TEST(DifficultyFigures, AFigureIsSentAsTenThousandthsTruncated) {
    EXPECT_EQ(GameServiceManager::verified_figure(0.98614F), 9861);
    EXPECT_EQ(GameServiceManager::verified_figure(1.5F), 15000);
    // Truncation is towards zero: -1.9 gives -1, where rounding down would give -2.
    EXPECT_EQ(GameServiceManager::verified_figure(-0.00019F), -1);
    EXPECT_EQ(GameServiceManager::verified_figure(std::numeric_limits<float>::quiet_NaN()), 0);
    // This is 2^31 - 128, the largest float that still fits an int.
    EXPECT_EQ(GameServiceManager::verified_figure(std::numeric_limits<float>::infinity()), 2147483520);
}

} // namespace
} // namespace zuv::ultimate_verification
