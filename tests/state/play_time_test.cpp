/*
 * Checks that play times are rounded to hundredths before they are split into minutes, seconds and
 * hundredths.
 */
#include "state/play_time.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

TEST(PlayTime, RoundsToHundredthsBeforeSplitting) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},      {1.234F, "00:01:23"}, {59.996F, "01:00:00"}, // rounded first: never "00:59:100"
        {0.999F, "00:01:00"}, {61.5F, "01:01:50"},  {3599.99F, "59:59:99"}, {3600, "60:00:00"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(play_time::text(one.seconds), one.text) << one.seconds;
    }
}

TEST(PlayTime, RoundsHalvesToTheEvenHundredth) {
    // Both inputs are exact in a float, so they are true halves: 12.5 goes down to 12, 37.5 up to
    // 38.
    EXPECT_EQ(play_time::hundredths(0.125F), 12);
    EXPECT_EQ(play_time::hundredths(0.375F), 38);
    EXPECT_FLOAT_EQ(play_time::rounded(12.3449F), 12.34F);
}

} // namespace
} // namespace zuv
