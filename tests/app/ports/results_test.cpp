#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;

TEST(BuiltInWin, PaysTheFirstTimeAndCountsEveryTime) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    // The taps solution of the first level, which takes its five coins with one tap and meets both targets.
    Solution_Manager::driven_taps = {319};
    for (const int completions : {1, 2}) {
        game.frames(30);
        game.key(Key::space);
        for (int frame = 0; frame < 2000 && GetDataForCurrentLevel().times_completed < completions; ++frame) {
            game.frames();
        }
        EXPECT_EQ(GetCurrencyCollected(), 305);
        EXPECT_EQ(GetDataForCurrentLevel().times_completed, completions);
        EXPECT_EQ(STATS_num_levels_completed, completions);
    }
    Solution_Manager::driven_taps.clear();
    EXPECT_TRUE(GetDataForCurrentLevel().tapsComplete && GetDataForCurrentLevel().timeComplete);
    EXPECT_EQ(GetTapsRecordForCurrentLevel(), 1);
    EXPECT_FLOAT_EQ(GetTimeRecordForCurrentLevel(), 4.89F);
    EXPECT_EQ(GetDataForCurrentLevel().times_started, 1);
}

} // namespace
} // namespace zuv
