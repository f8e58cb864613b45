#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "effects/effects_manager.h"
#include "engine/time/game_time.h"
#include "engine/widgets/inspection.h"
#include "music/recording.h"
#include "screens/results/results_screen.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::POPUP_TYPE;

class BuiltInWin : public testing::Test {
protected:
    BuiltInWin() { game.pass_the_first_intro(); }
    ~BuiltInWin() override { Solution_Manager::driven_taps.clear(); }

    /// Starts an attempt and plays until the results screen is up.
    void win() {
        game.frames(30);
        game.key(Key::space);
        for (int frame = 0; frame < 2000 && POP_UP_generic::current_popup != POPUP_TYPE::WIN_SCREEN; ++frame) {
            game.frames();
        }
        ASSERT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
    }

    static bool sees(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts,
                                   [words](const auto& shown) { return shown.text.find(words) != std::string::npos; });
    }

    /// Until the reveal has shown everything it will.
    void watch_the_reveal() { game.frames(360); }

    const TemporaryFolder folder;
    TestGame game{{.data_dir = folder.path()}};
};

// The taps solution of the first level takes its five coins with one tap and meets both targets: a first win pays
// the completion, both goals and the coins, once, and a later win pays nothing.
TEST_F(BuiltInWin, PaysTheFirstTimeOnlyAndCountsEveryTime) {
    Solution_Manager::driven_taps = {319};
    for (const int completions : {1, 2}) {
        win();
        EXPECT_EQ(GetCurrencyCollected(), 305);
        EXPECT_EQ(GetDataForCurrentLevel().times_completed, completions);
        EXPECT_EQ(STATS_num_levels_completed, completions);
        EXPECT_EQ(Win_Menu_Manager_2::win_screen_type, Win_Menu_Manager_2::completion);
        watch_the_reveal();
        EXPECT_EQ(GetCurrencyCollected(), 305) << "the reveal only shows what storing paid";
        EXPECT_EQ(sees("+100"), completions == 1) << "only new goals are revealed with their bits";
        game.key(key_for('r'));
        game.frames(2);
        EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN) << "R retries";
        EXPECT_FALSE(PlayerController::find()->is_playing());
    }
    EXPECT_TRUE(GetDataForCurrentLevel().tapsComplete && GetDataForCurrentLevel().timeComplete);
    EXPECT_EQ(GetTapsRecordForCurrentLevel(), 1);
    EXPECT_FLOAT_EQ(GetTimeRecordForCurrentLevel(), 4.89F);
    EXPECT_EQ(GetDataForCurrentLevel().times_started, 1);
}

// Next fades out, finds no pop-up due between the levels and opens the next level; exit returns to the level's start.
TEST_F(BuiltInWin, NextOpensTheFollowingLevelAndExitWaitsAtTheStart) {
    Solution_Manager::driven_taps = {319};
    win();
    watch_the_reveal();
    ASSERT_TRUE(game.press("exit"));
    game.frames(120);
    EXPECT_EQ(currentLvlIndex, 0);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    win();
    watch_the_reveal();
    ASSERT_TRUE(game.press("next"));
    game.frames(120);
    EXPECT_EQ(currentLvlIndex, 1);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    EXPECT_FALSE(PlayerController::find()->is_playing());
    EXPECT_EQ(GetEntryFromWorldAndLevel(0, 0).times_completed, 2);
}

// A retry from the results plays at normal speed whatever the celebration left; the instant replay plays the
// attempt's own taps back, which the player's presses cannot disturb.
TEST_F(BuiltInWin, RetriesRunAtNormalSpeedAndTheReplayPlaysTheAttemptBack) {
    Solution_Manager::driven_taps = {319};
    win();
    watch_the_reveal();
    game_time().set_scale(0.5F);
    ASSERT_TRUE(game.press("retry"));
    game.frames(2);
    EXPECT_FLOAT_EQ(game_time().scale(), 1);
    win();
    watch_the_reveal();
    Solution_Manager::driven_taps.clear();
    ASSERT_TRUE(game.press("replay"));
    game.frames(30);
    EXPECT_TRUE(EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE);
    EXPECT_TRUE(Solution_Manager::is_playing_back());
    for (int frame = 0; frame < 2000 && POP_UP_generic::current_popup != POPUP_TYPE::WIN_SCREEN; ++frame) {
        game.frames();
    }
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN) << "the replay wins as the play did";
}

// The sounds of one attempt's end must not turn up in the next, so a win retried from the results screen sounds the
// same again, up to its last coin: from there on some sounds start at once, in whatever part of a frame that falls.
TEST(BuiltInWinSound, LeavesNoSoundOfItsEndToTheNextAttempt) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    Solution_Manager::driven_taps = {319};
    std::vector<std::vector<float>> heard;
    for (const int completions : {1, 2}) {
        // The results screen takes R once its reveal has begun; then long enough for the echoes to die away.
        game.frames(60);
        game.key(key_for('r'));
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
