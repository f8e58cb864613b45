#include "core/game/special_modes.h"
#include "core/ports/mode_ports.h"
#include "core/solutions/developer_taps.h"
#include "core/status/play_modes.h"
#include "state/remote/remote_variables.h"
#include "state/store/daily.h"
#include "support/test_level_scene.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using DAILY_challenges::ChallengeType;
using enum CELL_ID;

class SpecialModes : public testing::Test, public TestLevelScene {
protected:
    const Level three_coins = floor_level({{7, 5, COIN}, {7, 9, COIN}, {7, 13, COIN}});
};

struct Daily : DailyPort {
    int target = 0;
    int target_coins() override { return target; }
    // Sets a fixed type, so a test play has a challenge to run without an editor.
    void load_editor_challenge() override { DAILY_challenges::challenge_type = ChallengeType::taps; }
};

TEST_F(SpecialModes, ADailyChallengeIsCompletedOnceAtItsTarget) {
    Daily& daily = ports::daily.connect<Daily>();
    // With bits the target may lie below the three coins or equal them. At 2 the level is won with
    // a coin left; at 3 the target and the last coin coincide and must still give one win.
    for (const auto& [type, target] :
         {std::pair(ChallengeType::time, 3), std::pair(ChallengeType::bits, 2), std::pair(ChallengeType::bits, 3)}) {
        open(three_coins);
        // Set once the level is open, so the challenge has to be recognised during play.
        DAILY_challenges::daily_challenge_gamemode = true;
        DAILY_challenges::challenge_type = type;
        daily.target = target;
        SaveDataManager::DAILY_challenge_complete = 0;
        const int& wins = count<OnAllCoinsCollected>();
        const int& fireworks = count<CoinTargetReachedEvent>();
        start();
        play_to_the_end();
        // Time for a second win or completion to show, if one were raised.
        frames(60);
        EXPECT_EQ(game().get_coins_collected(), target);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(fireworks, type == ChallengeType::bits ? 1 : 0);
        EXPECT_EQ(SaveDataManager::DAILY_challenge_complete, 1);
    }
}

TEST_F(SpecialModes, ATestPlayRunsAsAChallengeWithoutCompletingTheRealOne) {
    ports::daily.connect<Daily>();
    Level level = three_coins;
    level.set_daily_option(0, {.type = 1});
    open_as_test_play(level);
    EXPECT_TRUE(DAILY_challenges::daily_challenge_gamemode);
    start();
    play_to_the_end();
    EXPECT_TRUE(GameManager::level_complete);
    // The level was won as a challenge, yet the day's own challenge stays open.
    EXPECT_EQ(SaveDataManager::DAILY_challenge_complete, 0);
}

TEST_F(SpecialModes, ALimitKillsOnceHoweverOftenItIsApplied) {
    open(three_coins);
    const int& deaths = count<OnPlayerDeath>();
    start();
    player().kill_player_from_daily_challenges();
    // No frame passes between the two calls, so the second meets a player whose death may not have
    // been handled yet.
    player().kill_player_from_daily_challenges();
    frames(10);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SpecialModes, AnEnduranceRunRestartsOnceAndLeavesTheDeadLevelAsItIs) {
    struct Competitions : CompetitionPort {
        int restarts = 0;
        void restart_endurance() override {
            ++restarts;
            // The run goes back to its first level while the dead one is still on screen, so what
            // happens next sees number 0 instead of 2.
            FOCUS_main::current_level_number = 0;
        }
    };
    const Competitions& competitions = ports::competitions.connect<Competitions>();
    open(Level{});
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = true;
    FOCUS_main::current_level_number = 2;
    const int& resets = count<ResetEvent>();
    start();
    play_to_the_end();
    // With the frame of the death this makes 61, when an ordinary death would reset the game.
    frames(60);
    EXPECT_EQ(competitions.restarts, 1);
    // The level is left under a fade; no reset may bring the player back while it covers the view.
    frames(30);
    EXPECT_EQ(competitions.restarts, 1);
    EXPECT_EQ(resets, 0);
}

TEST_F(SpecialModes, TheFirstTapOfAnAttemptInAnothersLevelIsReportedUpToTheLimit) {
    struct Community : CommunityPort {
        int reports = 0;
        void report_level_started() override { ++reports; }
    };
    const Community& community = ports::community.connect<Community>();
    RemoteVariables::ULTIMATE_RECORD_STARTED_THRESHOLD = 2;
    // Two taps in each attempt, both before tick 130, of which only the first may be reported.
    Solution_Manager::driven_taps = {60, 120};
    open(floor_level());
    // The reports add up over the four attempts: none for the player's own level, then 1 and 2,
    // and none beyond the limit of 2.
    for (const auto& [my_level, reports] : {std::pair(true, 0), {false, 1}, {false, 2}, {false, 2}}) {
        Explore_Manager::my_level = my_level;
        game().Reset();
        start();
        play_to_tick(130);
        EXPECT_EQ(community.reports, reports);
    }
}

} // namespace
} // namespace zuv
