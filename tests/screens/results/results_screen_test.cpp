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
#include "effects/effects_manager.h"
#include "engine/scene/world.h"
#include "engine/time/game_time.h"
#include "engine/widgets/inspection.h"
#include "menu/level_start.h"
#include "music/menu/volume_controller.h"
#include "music/recording.h"
#include "popups/messages/notifications.h"
#include "popups/upload/level_upload.h"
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

#include <algorithm>

namespace zuv {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::POPUP_TYPE;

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
        EXPECT_EQ(sees(" 100"), completions == 1) << "only new goals are revealed with their bits";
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

// A built-in level's first completion is reported with its world's report and its difficulty, once; a community
// level's every completion with the explore page it was found on.
TEST_F(BuiltInWin, CompletionsAreReported) {
    const LogCapture log(spdlog::level::debug);
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_NE(log.text().find(R"(analytics event 7 {"level_number": "1 - 01"})"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find(R"(analytics event 6 {"1 - 1": "1"})"), std::string::npos);
    const std::size_t first = log.text().size();
    watch_the_reveal();
    game.key(key_for('r'));
    game.frames(2);
    win();
    EXPECT_EQ(log.text().find("analytics event 7 ", first), std::string::npos) << "only the first completion";

    open_level_text(GetLevelData().value());
    game.frames(2);
    Explore_Manager::my_level = false;
    Rotate_main_menus::current_sub_menu_index = 1;
    win();
    EXPECT_NE(log.text().find(R"(analytics event 19 {"page_name": "trending"})"), std::string::npos);
}

// Each build of a built-in level reports its start, but a daily challenge's does not.
TEST_F(BuiltInWin, TheStartOfABuiltInLevelIsReportedOutsideTheDaily) {
    for (const bool daily : {false, true}) {
        const LogCapture log(spdlog::level::debug);
        DAILY_challenges::daily_challenge_gamemode = daily;
        world().load_scene(scene_names::game);
        game.frames(2);
        DAILY_challenges::daily_challenge_gamemode = false;
        EXPECT_EQ(log.text().find(R"(analytics event 1 {"level_number": "1 - 1"})") != std::string::npos, !daily)
            << log.text();
    }
}

// A solution watched on a level not yet completed is titled by the solution, by the time solution's title when the two
// are one play, and stores nothing; watched on a level completed before, it shows the records, and a skipped level's
// read "--".
TEST_F(BuiltInWin, AWatchedSolutionIsTitledByWhatWasWatched) {
    const struct {
        bool taps;
        bool time;
        bool skipped_before;
        Win_Menu_Manager_2::Kind kind;
        const std::string* shown;
    } cases[] = {
        {true, true, false, Win_Menu_Manager_2::playback_new, &Text_Data::SOLUTIONS_time_solution_complete},
        {false, true, true, Win_Menu_Manager_2::playback_known, &Text_Data::PLAY_complete},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(*row.shown);
        if (row.skipped_before) {
            SaveOfflineLevel(skipped_taps, skipped_time, 0);
        }
        world().load_scene(scene_names::game);
        game.frames(2);
        Solution_Manager::driven_taps = {319};
        Solution_Manager::solution_playback_taps = row.taps;
        Solution_Manager::solution_playback_time = row.time;
        win();
        EXPECT_EQ(Win_Menu_Manager_2::win_screen_type, row.kind);
        EXPECT_TRUE(sees(*row.shown));
        EXPECT_EQ(sees("--"), row.skipped_before);
        EXPECT_EQ(GetTapsRecordForCurrentLevel(), row.skipped_before ? skipped_taps : 0) << "a playback stores nothing";
        watch_the_reveal();
        game.key(key_for('r'));
        game.frames(2);
    }
}

// Next fades out, finds no pop-up due between the levels and opens the next level; exit returns to the play page
// that the level was started from.
TEST_F(BuiltInWin, ItsButtonsDoNothingOnceTheScreenHasGone) {
    Solution_Manager::driven_taps = {319};
    win();
    watch_the_reveal();
    // As when its panel was parked outside the game scene and outlived it.
    Win_Menu_Manager_2::find()->node().destroy();
    game.frames();
    ASSERT_TRUE(game.press("next"));
    ASSERT_TRUE(game.press("retry"));
    game.frames(120);
    EXPECT_EQ(currentLvlIndex, 0);
}

TEST_F(BuiltInWin, NextOpensTheFollowingLevelAndExitReturnsToThePlayPage) {
    Solution_Manager::driven_taps = {319};
    win();
    watch_the_reveal();
    ASSERT_TRUE(game.press("exit"));
    game.frames(120);
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    ASSERT_TRUE(game.press("level 1")) << "back on the play page";
    game.frames(TestGame::level_opening_frames);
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

// An interstitial that falls due on a way out of a level shows in the scene that follows, and once it is skipped
// the pop-ups are as they would be without it.
TEST_F(BuiltInWin, AnAdvertDueOnTheWayOutShowsInTheSceneThatFollows) {
    enum class Way { next, exit, pause_exit };
    const struct {
        Way way;
        POPUP_TYPE after;
    } cases[] = {
        {Way::next, POPUP_TYPE::INGAME},
        {Way::exit, POPUP_TYPE::EMPTY},
        {Way::pause_exit, POPUP_TYPE::EMPTY},
    };
    STEAM_VERSION = false;
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.way));
        level_start::open_plain_level(GAMEMODE::OFFLINE);
        game.frames(2);
        if (row.way == Way::pause_exit) {
            game.key(Key::space);
            game.frames(60);
            game.key(Key::escape);
            game.frames(30);
        } else {
            Solution_Manager::driven_taps = {319};
            win();
            watch_the_reveal();
        }
        STATS_num_levels_completed = RemoteVariables::LVLS_BEFORE_ADS_FULL;
        ADVERTS_NEW::timer = 10 * static_cast<float>(RemoteVariables::SECS_BETWEEN_ADS);
        ASSERT_TRUE(game.press(row.way == Way::next ? "next" : "exit"));
        game.frames(120);
        EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::ADVERT);
        ASSERT_TRUE(game.press("skip"));
        game.frames(60);
        EXPECT_EQ(POP_UP_generic::current_popup, row.after);
        currentLvlIndex = 0;
    }
}

// The solutions tutorial that waits on its last card over the results ends with whatever the player does there.
TEST_F(BuiltInWin, EveryWayOnFromTheResultsEndsTheSolutionsTutorial) {
    int cards_closed = 0;
    TUTORIALS::destroy_card = [&cards_closed] { ++cards_closed; };
    for (const std::string_view control : {"retry", "share", "next", "exit"}) {
        SCOPED_TRACE(control);
        level_start::open_plain_level(GAMEMODE::OFFLINE);
        game.frames(2);
        Solution_Manager::driven_taps = {319};
        win();
        watch_the_reveal();
        TUTORIALS::tutorial_taps_solution_active = true;
        TUTORIALS::tutorial_taps_solution_index = 4;
        const int closed_before = cards_closed;
        ASSERT_TRUE(game.press(control));
        game.frames(2);
        EXPECT_FALSE(TUTORIALS::tutorial_taps_solution_active);
        EXPECT_EQ(cards_closed, closed_before + 1);
        game.frames(240);
        currentLvlIndex = 0;
    }
    TUTORIALS::destroy_card = nullptr;
    TUTORIALS::tutorial_taps_solution_index = 0;
}

// Leaving a level leads back to the menu of its mode: the title wheel after the daily challenge, the community's
// pages after a community level and the create menu after a test play.
TEST_F(BuiltInWin, ExitLeadsBackToTheMenuOfTheLevelsMode) {
    using Create_Main_Menu::MenuType;
    enum class Setup { daily, community, test_play };
    const struct {
        Setup setup;
        MenuType menu;
        int layer;
    } cases[] = {
        {Setup::daily, MenuType::title, 1},
        {Setup::community, MenuType::explore, 2},
        {Setup::test_play, MenuType::create, 2},
    };
    const std::string first_level = GetLevelData().value();
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.setup));
        if (row.setup == Setup::test_play) {
            const auto values = read_level_text(first_level);
            std::ranges::copy(*values, LevelEditorLevelGenerator::testing_level_array.begin());
            level_start::open_plain_level(GAMEMODE::LEVEL_EDITOR);
        } else if (row.setup == Setup::community) {
            open_level_text(first_level);
            Explore_Manager::my_level = false;
        } else {
            level_start::open_plain_level(GAMEMODE::OFFLINE);
        }
        game.frames(2);
        DAILY_challenges::daily_challenge_gamemode = row.setup == Setup::daily;
        Solution_Manager::driven_taps = {319};
        win();
        watch_the_reveal();
        ASSERT_TRUE(game.press("exit"));
        game.frames(240);
        // The results are gone; the menu's arrival may bring its own pop-ups, an achievement reached, say.
        EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
        EXPECT_EQ(Create_Main_Menu::menu_type, row.menu);
        EXPECT_EQ(Create_Main_Menu::current_menu_zoom_layer, row.layer);
        EXPECT_EQ(AUDIO_master_volume_controller::Instance()->background_vol_target(),
                  row.menu == MenuType::create ? AUDIO_master_volume_controller::background_drone_volume_editor
                                               : AUDIO_master_volume_controller::background_drone_volume_menu);
        DAILY_challenges::daily_challenge_gamemode = false;
    }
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
    ASSERT_NE(inspect_screen().control("replay"), nullptr);
    game_time().set_scale(0.5F);                        // the slow motion that the replay's pop-up chose
    Win_Menu_Manager_2::find()->watch_instant_replay(); // the watch button of the replay's pop-up
    game.frames(30);
    EXPECT_FLOAT_EQ(game_time().scale(), 0.5F) << "the replay keeps its own speed";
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
    game.open_from_the_menu(1);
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

// The difficulty run does not stop at a win: the level starts again at once, playing its taps solution.
TEST_F(BuiltInWin, TheDifficultyRunGoesOnFromAWin) {
    GlobalSettings::VERIFYING_LEVELS = true;
    ultimate_verification::taps_solution_verification = TapList{319};
    game.frames(30);
    game.key(Key::space);
    for (int frame = 0; frame < 2000 && !Solution_Manager::is_playing_back(); ++frame) {
        game.frames();
    }
    game.frames(5);
    GlobalSettings::VERIFYING_LEVELS = false;
    ultimate_verification::taps_solution_verification = TapList{};
    EXPECT_EQ(STATS_num_levels_completed, 0) << "the run's tries are no completions of the player's";
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
    // The level's two solutions are one list: as from the pause, the playback says so.
    EXPECT_TRUE(Solution_Manager::is_playing_back());
    EXPECT_FALSE(PlayerController::find()->is_playing()) << "from a fresh start";
}

// The action key acts only where the next button would: not past a solution only watched, not under another pop-up
// and not while a run's end waits for the competition's data. Each row opens the first level again; the notice's row
// completes it for the rows after.
TEST_F(BuiltInWin, TheActionKeyMovesOnOnlyWhereTheNextButtonWould) {
    enum class Setup { watched_new, played, watched_known, daily, run, run_at_its_end };
    const struct {
        Setup setup;
        bool notice;
        bool moves;
        const char* what;
    } cases[] = {
        {Setup::watched_new, false, false, "a solution watched on a level not yet completed"},
        {Setup::played, true, false, "a notice above the results"},
        {Setup::watched_known, false, true, "a solution watched on a completed level"},
        {Setup::daily, false, false, "the daily challenge, which has no next level"},
        {Setup::run, true, false, "a notice above a run's results"},
        {Setup::run, false, true, "a run's level"},
        {Setup::run_at_its_end, false, false, "a run's last level, whose end fetches the competition's data"},
    };
    const std::string first_level = GetLevelData().value();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        currentLvlIndex = 0;
        world().load_scene(scene_names::game);
        game.frames(2);
        Solution_Manager::driven_taps = {319};
        Solution_Manager::solution_playback_taps = row.setup == Setup::watched_new || row.setup == Setup::watched_known;
        DAILY_challenges::daily_challenge_gamemode = row.setup == Setup::daily;
        const bool run = row.setup == Setup::run || row.setup == Setup::run_at_its_end;
        if (run) {
            SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN.fill(first_level);
            open_level_text(first_level);
            game.frames(2);
            Explore_Manager::my_level = false;
            FOCUS_main::FOCUS_sequential_active = FOCUS_speedrun::SPEEDRUN_ACTIVE = true;
            FOCUS_main::current_level_number = row.setup == Setup::run ? 0 : FOCUS_speedrun::level_count - 1;
        }
        win();
        game.frames(100);
        if (row.notice) {
            POP_UP_generic::notifications("notice", "above the results", 0);
            game.frames(2);
        }
        game.key(Key::space);
        game.frames(120);
        if (row.notice) {
            EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION);
            POP_UP_generic::close_pop_up();
            game.frames(30);
        }
        if (row.setup == Setup::run_at_its_end) {
            // Without a service, the fetch at the run's end says so over the results, which stay.
            EXPECT_EQ(POP_UP_generic::popup_at(1), POPUP_TYPE::WIN_SCREEN);
            EXPECT_TRUE(POP_UP_generic::entry_at(1).panel);
        } else {
            EXPECT_EQ(POP_UP_generic::current_popup != POPUP_TYPE::WIN_SCREEN, row.moves);
        }
        if (!run) {
            EXPECT_EQ(currentLvlIndex, row.moves ? 1 : 0);
        }
        DAILY_challenges::daily_challenge_gamemode = false;
        FOCUS_main::FOCUS_sequential_active = FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
        Solution_Manager::solution_states_inactive();
    }
}

// A won test play makes its best play the edited level's targets and solutions; the next test play starts at once.
TEST_F(BuiltInWin, ATestPlayMakesItsBestPlayTheLevelsTargets) {
    const auto values = read_level_text(GetLevelData().value());
    std::ranges::copy(*values, LevelEditorLevelGenerator::testing_level_array.begin());
    level_start::open_plain_level(GAMEMODE::LEVEL_EDITOR);
    game.frames(2);
    Solution_Manager::driven_taps = {319};
    LevelEditorLevelGenerator::levelArray.fill(0);
    win();
    const auto& edited = LevelEditorLevelGenerator::levelArray;
    EXPECT_EQ(edited[level_index::taps_target], 1);
    EXPECT_EQ(edited[level_index::time_target], 489);
    EXPECT_EQ(edited[level_index::same_solutions], same_solutions_marker);
    EXPECT_EQ(edited[level_index::taps_solution], 319);
    EXPECT_EQ(edited[level_index::time_solution], 319);
    EXPECT_EQ(LevelEditorLevelGenerator::testing_level_array[level_index::taps_solution], values->at(1100))
        << "the level under test is played as it was handed over";
    EXPECT_NE(inspect_screen().control("upload"), nullptr);
    game.frames(100);

    // The first upload connects first, and the login goes on with it, asking a player without a name for one; a
    // level of coins alone is warned about once, and the next press uploads it all the same.
    SaveDataManager::previously_connected_to_GS = FirstConnection::never_asked;
    ASSERT_TRUE(game.press("upload"));
    game.frames(30);
    EXPECT_EQ(SaveDataManager::previously_connected_to_GS, FirstConnection::completed);
    EXPECT_EQ(GameServiceManager::first_time_connecting_action_index, 0) << "the first login went on with the upload";
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EDITOR_add_user_name);
    POP_UP_generic::close_pop_up();
    game.frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
    LevelEditorLevelGenerator::contains_only_bits = true;
    ASSERT_TRUE(game.press("upload"));
    game.frames(30);
    EXPECT_TRUE(sees(Text_Data::SETUP_dont_upload_just_bits));
    POP_UP_generic::close_pop_up();
    game.frames(30);
    ASSERT_TRUE(game.press("upload"));
    game.frames(2);
    EXPECT_EQ(POP_UP_generic::level_upload_step, POP_UP_generic::UploadStep::connect)
        << "the upload checks its connection";
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EDITOR_add_user_name) << "and logs the player in first";
    POP_UP_generic::close_pop_up();
    game.frames(30);

    game.key(key_for('r'));
    game.frames(2);
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
}

// Only players who have completed more than four levels may hide the results; the panel slides off, leaves the
// button that brings it back, and that button goes when the panel is back.
TEST_F(BuiltInWin, HideSlidesThePanelOffAndUnhideBringsItBack) {
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_EQ(inspect_screen().control("hide"), nullptr) << "a first level offers no hide";
    watch_the_reveal();
    game.key(key_for('r'));
    game.frames(2);
    STATS_num_levels_completed = 4;
    win();
    watch_the_reveal();
    const auto retry_place = [] {
        const ScreenContents shown = inspect_screen();
        const auto* retry = shown.control("retry");
        return retry ? std::optional(retry->box.centre().y) : std::nullopt;
    };
    const auto opened_at = retry_place();
    ASSERT_TRUE(opened_at);
    ASSERT_TRUE(game.press("hide"));
    game.frames(2);
    const auto sliding_at = retry_place();
    ASSERT_TRUE(sliding_at) << "it slides rather than vanishing";
    EXPECT_LT(*sliding_at, *opened_at);
    game.frames(60);
    EXPECT_EQ(retry_place(), std::nullopt) << "the panel has gone below the screen";
    EXPECT_FALSE(sees("305")) << "the bits counter hides with it";
    ASSERT_TRUE(game.press("unhide"));
    game.frames(60);
    ASSERT_TRUE(retry_place());
    EXPECT_NEAR(*retry_place(), *opened_at, 0.5F) << "back where it stood";
    EXPECT_EQ(inspect_screen().control("unhide"), nullptr);
    EXPECT_TRUE(sees("305"));
}

// A daily challenge's bits counter hides with its panel too.
TEST_F(BuiltInWin, TheDailysBitsCounterHidesWithItsPanel) {
    DAILY_challenges::daily_challenge_gamemode = true;
    STATS_num_levels_completed = 4;
    AddCoins(77);
    Solution_Manager::driven_taps = {319};
    win();
    watch_the_reveal();
    EXPECT_TRUE(sees("77"));
    ASSERT_TRUE(game.press("hide"));
    game.frames(60);
    DAILY_challenges::daily_challenge_gamemode = false;
    EXPECT_EQ(inspect_screen().control("retry"), nullptr);
    EXPECT_FALSE(sees("77"));
}

} // namespace
} // namespace zuv
