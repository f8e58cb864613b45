/*
 * Checks that a background's price is looked up by its group, with 100 as the price where no group
 * applies.
 */
#include "core/level/prices.h"

#include <gmock/gmock.h>

#include <array>
#include <numeric>

namespace zuv::GlobalSettings {
namespace {

TEST(Prices, ABackgroundCostsWhatItsGroupDoes) {
    std::array<int, 21> groups{};
    // Group n costs 5000 + n, so a price tells which group was used: 5010 means group 10.
    std::iota(groups.begin(), groups.end(), 5000);
    EXPECT_EQ(get_background_cost(17, groups), 5010);
    EXPECT_EQ(get_background_cost(56, groups), 5020);
    for (const int without_group : {-1, 0, 58}) {
        EXPECT_EQ(get_background_cost(without_group, groups), 100);
    }
    // With 20 prices the last index is 19, so group 20 has none and the default applies.
    EXPECT_EQ(get_background_cost(56, std::span(groups).first(20)), 100);
}

} // namespace
} // namespace zuv::GlobalSettings
