#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "music/recording.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace SaveDataManager;

TEST(BuiltInWin, PaysTheFirstTimeAndCountsEveryTime) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    game.open_from_the_menu(1);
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

// The sounds of one attempt's end must not turn up in the next, so a win that resets the level sounds the same again,
// up to its last coin: from there on some sounds start at once, in whatever part of a frame that falls.
TEST(BuiltInWin, LeavesNoSoundOfItsEndToTheNextAttempt) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    game.open_from_the_menu(1);
    Solution_Manager::driven_taps = {319};
    std::vector<std::vector<float>> heard;
    for (const int completions : {1, 2}) {
        // Long enough for the last attempt's echoes to die away.
        game.frames(300);
        Recording sound(game);
        game.key(Key::space);
        for (int frame = 0; frame < 2000 && GetDataForCurrentLevel().times_completed < completions; ++frame) {
            sound.frames(1);
        }
        heard.push_back(sound.from_first_sound());
    }
    Solution_Manager::driven_taps.clear();
    constexpr std::ptrdiff_t until_the_last_coin = stereo * sample_rate * 9 / 2;
    ASSERT_GT(std::ssize(heard[1]), until_the_last_coin);
    const auto end = heard[0].begin() + until_the_last_coin;
    const auto parting = std::mismatch(heard[0].begin(), end, heard[1].begin()).first;
    EXPECT_EQ(parting, end) << "The attempts part at sample " << (parting - heard[0].begin()) / stereo;
}

} // namespace
} // namespace zuv
