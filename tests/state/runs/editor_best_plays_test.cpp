#include "core/level/level_array.h"
#include "state/runs/editor_best_plays.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace editor_best_plays;

TapList taps(int first) {
    TapList list{};
    list[0] = first;
    return list;
}

// The first won test play holds both records; a later play with fewer taps but a slower time takes only the taps
// solution, and one play no longer holds both. The targets follow the bests.
TEST(EditorBestPlays, BecomeTheLevelsSolutionsAndTargets) {
    forget();
    std::array<int, GlobalSettings::main_array_length> level{};
    const Outcome first = keep(5, 12.34F, taps(100), level);
    EXPECT_TRUE(first.taps_solution_best && first.time_solution_best);
    EXPECT_EQ(level[level_index::same_solutions], same_solutions_marker);
    EXPECT_EQ(level[level_index::taps_solution], 100);
    EXPECT_EQ(level[level_index::time_solution], 100);

    const Outcome second = keep(3, 15, taps(200), level);
    EXPECT_TRUE(second.taps_solution_best);
    EXPECT_FALSE(second.time_solution_best);
    EXPECT_EQ(level[level_index::same_solutions], 0);
    EXPECT_EQ(level[level_index::taps_solution], 200);
    EXPECT_EQ(level[level_index::time_solution], 100);
    EXPECT_EQ(level[level_index::taps_target], 3);
    EXPECT_EQ(level[level_index::time_target], 1234);

    const Outcome third = keep(3, 12.34F, taps(300), level);
    EXPECT_FALSE(third.taps_solution_best || third.time_solution_best);
    EXPECT_TRUE(third.taps_solution_check_same && third.time_solution_check_same);
    EXPECT_EQ(level[level_index::same_solutions], 0) << "a play that only equals both records changes nothing";
}

} // namespace
} // namespace zuv
