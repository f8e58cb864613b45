#include "app/scenes/direct_play.h"
#include "core/level/disc_grid.h"
#include "core/level/global_settings.h"
#include "core/level/level.h"
#include "core/level/level_array.h"
#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "core/status/test_play.h"
#include "engine/scene/world.h"
#include "engine/time/game_time.h"
#include "engine/widgets/inspection.h"
#include "music/menu/volume_controller.h"
#include "music/recording.h"
#include "screens/ads/adverts.h"
#include "screens/results/built_in_win.h"
#include "screens/results/result.h"
#include "screens/results/results_screen.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/daily.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "support/log_capture.h"
#include "support/test_game.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::POPUP_TYPE;

// A daily challenge ends on its own layout: no next level and no records of the level, a new challenge tomorrow,
// and retry still plays again.
TEST_F(BuiltInWin, TheDailyLayoutOffersNoNextLevelAndStoresNoRecord) {
    DAILY_challenges::daily_challenge_gamemode = true;
    Solution_Manager::driven_taps = {319};
    win();
    DAILY_challenges::daily_challenge_gamemode = false;
    EXPECT_TRUE(sees(Text_Data::DAILY_new_challenge_tomorrow));
    EXPECT_TRUE(sees(Text_Data::DAILY_complete_screenshot_text));
    const ScreenContents shown = inspect_screen();
    EXPECT_EQ(shown.control("next"), nullptr);
    EXPECT_NE(shown.control("share"), nullptr);
    EXPECT_EQ(GetDataForCurrentLevel().times_completed, 0);
    watch_the_reveal();
    EXPECT_EQ(GetCurrencyCollected(), 0) << "the daily pays through its own reward";
    STATS_num_levels_completed = 50;
    ADVERTS_NEW::timer = 1000;
    ASSERT_TRUE(game.press("retry"));
    game.frames(2);
    EXPECT_LT(ADVERTS_NEW::timer, 1) << "a retry of a daily challenge is paced like any other";
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
}

// A sixth daily challenge in a row fills the streak ring on the music and only then pays the streak's reward, once,
// and starts the streak again.
TEST_F(BuiltInWin, TheSixthDailyInARowIsPaidByTheRevealOfItsRing) {
    DAILY_challenges::daily_challenge_gamemode = true;
    STATS_num_dailys_in_a_row = 5;
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_EQ(STATS_num_dailys_in_a_row, 6) << "the win counts today";
    EXPECT_TRUE(sees(std::to_string(RemoteVariables::DAILY_WIN_COIN_REWARD)));
    game.frames(200);
    EXPECT_EQ(GetCurrencyCollected(), 0) << "not before the ring is full";
    game.frames(300);
    EXPECT_EQ(GetCurrencyCollected(), RemoteVariables::DAILY_WIN_COIN_REWARD);
    EXPECT_EQ(STATS_num_dailys_in_a_row, 0);
    EXPECT_EQ(DAILY_challenge_complete, 2);
    game.frames(300);
    EXPECT_EQ(GetCurrencyCollected(), RemoteVariables::DAILY_WIN_COIN_REWARD);
    DAILY_challenges::daily_challenge_gamemode = false;
}

// A run's level ends on the run's times and goes on, without a retry, to the run's next level, which the run keeps
// for it; the run's place moves on with each result.
TEST_F(BuiltInWin, ASpeedrunGoesOnFromItsResultsToItsNextLevel) {
    const std::string text = GetLevelData().value();
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN.fill(text);
    open_level_text(text);
    game.frames(2);
    Explore_Manager::my_level = false;
    FOCUS_main::FOCUS_sequential_active = FOCUS_speedrun::SPEEDRUN_ACTIVE = true;
    FOCUS_main::current_level_number = 0;
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_EQ(FOCUS_main::current_level_number, 1);
    EXPECT_TRUE(sees("00:04:89"));
    EXPECT_TRUE(sees(FOCUS_speedrun::no_time)) << "no best yet";
    watch_the_reveal();
    game.key(key_for('r'));
    game.frames(2);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN) << "a run has no retry";
    SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = "spiral";
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "maker";
    ASSERT_TRUE(game.press("level info"));
    game.frames(30);
    EXPECT_TRUE(sees("spiral") && sees("maker")) << "the level's notice names it and its creator";
    POP_UP_generic::close_pop_up();
    game.frames(30);
    STATS_num_levels_completed = 50;
    ADVERTS_NEW::timer = 1000;
    ASSERT_TRUE(game.press("next"));
    game.frames(5);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    EXPECT_TRUE(FOCUS_speedrun::SPEEDRUN_ACTIVE);
    EXPECT_GT(ADVERTS_NEW::timer, 1000) << "no advert between a run's levels";
    win();
    EXPECT_EQ(FOCUS_main::current_level_number, 2);
    EXPECT_TRUE(sees("00:09:78")) << "the run so far";
    FOCUS_main::FOCUS_sequential_active = FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
}

// Leaving a run's results ends the run at once: the next button and the action key, still live under the fade, open
// no level of either run, and the menu follows.
TEST_F(BuiltInWin, NextAfterExitOpensNoLevelOfTheRun) {
    const std::string first_level = GetLevelData().value();
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN.fill(first_level);
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE.fill(first_level);
    for (const bool speedrun : {false, true}) {
        SCOPED_TRACE(speedrun ? "speedrun" : "endurance");
        open_level_text(first_level);
        game.frames(2);
        Explore_Manager::my_level = false;
        FOCUS_main::FOCUS_sequential_active = true;
        FOCUS_speedrun::SPEEDRUN_ACTIVE = speedrun;
        FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = !speedrun;
        FOCUS_main::current_level_number = 0;
        Solution_Manager::driven_taps = {319};
        win();
        watch_the_reveal();
        ASSERT_TRUE(game.press("exit"));
        game.frames(2);
        ASSERT_TRUE(game.press("next"));
        game.key(Key::space);
        game.frames(200);
        EXPECT_EQ(PlayerController::find(), nullptr) << "a level opened after the exit";
        EXPECT_FALSE(FOCUS_main::FOCUS_sequential_active || FOCUS_speedrun::SPEEDRUN_ACTIVE ||
                     FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE);
    }
}

// The results cover the practice clock over the level, which comes back, from zero, with the retry.
TEST_F(BuiltInWin, PracticeHidesItsClockUnderTheResultsAndRetriesFromZero) {
    open_level_text(GetLevelData().value());
    game.frames(2);
    Explore_Manager::my_level = false;
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE;
    world().load_scene(scene_names::game);
    game.frames(2);
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_FALSE(sees("|")) << "the clock's bar is hidden with it";
    watch_the_reveal();
    ASSERT_TRUE(game.press("retry"));
    game.frames(2);
    EXPECT_TRUE(sees("|"));
    EXPECT_TRUE(sees("00:00:00"));
}

} // namespace
} // namespace zuv
