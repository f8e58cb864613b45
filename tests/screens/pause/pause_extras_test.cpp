#include "app/scenes/direct_play.h"
#include "community/lists/level_lists.h"
#include "core/game/score.h"
#include "core/player/player_controller.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "core/status/test_play.h"
#include "effects/colours/colours.h"
#include "engine/scene/world.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text.h"
#include "screens/ads/adverts.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/editor_copy.h"
#include "state/store/level_session.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "support/test_game.h"
#include "support/test_level_scene.h"
#include "ui/popups/stack.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;
using testing::UnorderedElementsAreArray;

bool shows(std::string_view words) {
    const ScreenContents contents = inspect_screen();
    return std::ranges::any_of(contents.texts, [words](const auto& text) { return text.text == words; });
}

/// Every text under the node that reads these words.
void texts_reading(const Node& node, std::string_view words, std::vector<const Text*>& found) {
    if (const Text* text = node.get<Text>(); text && text->text() == words) {
        found.push_back(text);
    }
    for (const Node* child : node.children()) {
        texts_reading(*child, words, found);
    }
}

std::vector<std::string> extra_buttons() {
    std::vector<std::string> names;
    for (const auto& control : inspect_screen().controls) {
        if (control.name != "exit" && control.name != "retry" && control.name != "resume") {
            names.push_back(control.name);
        }
    }
    return names;
}

class PauseExtras : public testing::Test {
protected:
    explicit PauseExtras(bool phone = false) : game({.data_dir = folder.path(), .phone = phone}) {
        game.pass_the_first_intro();
    }

    void pause() {
        game.key(Key::escape);
        game.frames(30);
        ASSERT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::PAUSE);
    }

    /// Opens a level text again as the player's own community level, waiting for the start press.
    void open(const Level& level) {
        open_level_text(level.text());
        game.frames(2);
    }

    /// Opens the last level again as that level, from 1, of a speedrun or an endurance run.
    void open_in_run(bool speedrun, int number) {
        FOCUS_main::FOCUS_sequential_active = true;
        FOCUS_main::current_level_number = number - 1;
        FOCUS_speedrun::SPEEDRUN_ACTIVE = speedrun;
        FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = !speedrun;
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
        world().load_scene(scene_names::game);
        game.frames(2);
    }

    void play(int frames) {
        game.key(Key::space);
        game.frames(frames);
        ASSERT_TRUE(PlayerController::find()->is_playing());
    }

    const TemporaryFolder folder;
    TestGame game;
};

class PhonePauseExtras : public PauseExtras {
protected:
    PhonePauseExtras() : PauseExtras(true) {}
};

// A locked solution is offered for sale; an advert watched in the offer unlocks it and its twin, as the first level's
// two solutions are one play, and plays it at once from a fresh start, labelled as both: the purchase at no price.
TEST_F(PhonePauseExtras, AnAdvertWatchedForALockedSolutionUnlocksAndPlaysIt) {
    game.open_from_the_menu(1);
    ASSERT_TRUE(game.press("start"));
    game.frames(60);
    ASSERT_TRUE(game.press("pause"));
    game.frames(30);
    ASSERT_TRUE(game.press("time solution"));
    game.frames(20);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::CONFIRM_PURCHASE) << "the purchase is the way to it";
    ASSERT_TRUE(game.press("watch ad"));
    game.frames(5);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::ADVERT);
    EXPECT_EQ(POP_UP_generic::popup_at(1), POPUP_TYPE::PAUSE) << "the offer leaves the history, once";
    EXPECT_FALSE(Solution_Manager::is_playing_back());

    const int unlocked_before = SaveDataManager::STATS_num_solutions_unlocked;
    game.frames(ADVERTS_Manager::card_seconds * 60 + 30);
    const IndividualSaveDataEntry& entry = SaveDataManager::GetDataForCurrentLevel();
    EXPECT_TRUE(entry.tapsSolution && entry.timeSolution);
    EXPECT_EQ(SaveDataManager::STATS_num_solutions_unlocked, unlocked_before + 1) << "counted as the purchase is";
    EXPECT_TRUE(Solution_Manager::solution_playback_time);
    EXPECT_FALSE(PauseManager::game_paused);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    EXPECT_TRUE(shows("taps and time"));

    ASSERT_TRUE(game.press("pause"));
    game.frames(30);
    ASSERT_TRUE(game.press("taps solution")) << "the twin's button was unlocked with it";
    game.frames(1);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME) << "a playback starts without the closing";
    EXPECT_TRUE(Solution_Manager::solution_playback_time);
    EXPECT_FALSE(PlayerController::find()->is_playing()) << "from a fresh start";
}

// A level without solutions shows both buttons grey and inert. Copying the player's own level to the editor is
// announced only when the copy worked.
TEST_F(PauseExtras, OwnLevelWithoutSolutionsCopiesToTheEditorOnlyWhatIsALevel) {
    const Level level = floor_level();
    open(level);
    pause();
    EXPECT_FALSE(game.press("taps solution"));
    EXPECT_FALSE(game.press("time solution"));
    EXPECT_FALSE(Solution_Manager::is_playing_back());

    ASSERT_TRUE(game.press("copy to editor"));
    game.frames(30);
    EXPECT_TRUE(shows("copied to the editor"));
    EXPECT_EQ(download_online_to_editor::level_array_online, level);
    EXPECT_TRUE(std::ranges::equal(LevelEditorLevelGenerator::levelArray, level.values())) << "painted at once";
    game.click({5, 5});
    game.frames(30);

    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY = "1,2,3";
    download_online_to_editor::level_array_online.reset();
    ASSERT_TRUE(game.press("copy to editor"));
    game.frames(30);
    EXPECT_FALSE(shows("copied to the editor"));
    EXPECT_TRUE(shows("the download failed"));
    EXPECT_FALSE(download_online_to_editor::level_array_online);
    EXPECT_TRUE(std::ranges::equal(LevelEditorLevelGenerator::levelArray, level.values()));
}

// Whose level it is, a competition run and the title decide the community buttons.
TEST_F(PauseExtras, CommunityButtonsFollowTheLevelsOwnerTheRunAndTheTitle) {
    const struct {
        bool mine;
        bool in_run;
        bool holder;
        std::vector<std::string> buttons;
    } cases[] = {
        {true, false, false, {"copy to editor"}},
        {true, false, true, {"copy to editor", "bless"}},
        {true, true, false, {}},
        {false, false, false, {"report", "leaderboard"}},
        {false, true, false, {"leaderboard"}},
        {false, false, true, {"bless", "leaderboard"}},
    };
    RemoteVariables::GOD_OF_OLYMPUS = "zeus";
    for (const auto& one : cases) {
        open(floor_level());
        Explore_Manager::my_level = one.mine;
        FOCUS_main::FOCUS_sequential_active = one.in_run;
        GameServiceManager::playerName = one.holder ? "zeus" : "hera";
        pause();
        // The level has no solutions, so their grey buttons cannot be reached.
        EXPECT_THAT(extra_buttons(), UnorderedElementsAreArray(one.buttons))
            << one.mine << " " << one.in_run << " " << one.holder;
    }
}

} // namespace
} // namespace zuv

namespace zuv {
namespace {

// A speedrun shows its clock over the level against a missing best; a retry from the pause adds the try's time to
// the level's from the run's second level on, while on the first the clock starts again from zero.
TEST_F(PauseExtras, ASpeedrunRetryCountsTheTryFromTheSecondLevel) {
    open(floor_level());
    FOCUS_speedrun::clear_run();
    open_in_run(true, 3);
    EXPECT_TRUE(shows("current")) << "the captions stand until play starts";
    play(100);
    EXPECT_TRUE(shows("--:--:--"));
    EXPECT_FALSE(shows("current"));
    pause();
    EXPECT_TRUE(shows("total"));
    const float tried = ScoreManager::Timer();
    EXPECT_GT(tried, 0);
    ASSERT_TRUE(game.press("retry"));
    game.frames(30);
    EXPECT_FLOAT_EQ(FOCUS_speedrun::level_times[2], tried);
    EXPECT_FALSE(PlayerController::find()->is_playing());

    open_in_run(true, 1);
    play(100);
    pause();
    ASSERT_TRUE(game.press("retry"));
    game.frames(30);
    EXPECT_EQ(FOCUS_speedrun::level_times[0], 0);
    EXPECT_TRUE(shows("00:00:00"));
}

// Behind the level's best, the pause board's time takes the red that the clock over the level shows.
TEST_F(PauseExtras, ThePauseBoardsTimeTakesTheColourOfTheClock) {
    open(floor_level());
    FOCUS_speedrun::clear_run();
    SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES = {};
    SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES[2] = 0.1F;
    // The run's total then reads otherwise than the level's time.
    FOCUS_speedrun::level_times[0] = 5;
    open_in_run(true, 3);
    play(100);
    pause();
    const std::string shown = FOCUS_speedrun::A_get_current_time(ScoreManager::Timer());
    std::vector<const Text*> times;
    for (const auto& scene : world().scenes()) {
        texts_reading(*scene, shown, times);
    }
    ASSERT_EQ(times.size(), 2U) << "the clock and the board read " << shown;
    for (const Text* time : times) {
        EXPECT_EQ(time->colour, Colour(Colours::delete_level));
    }
    SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES = {};
    FOCUS_speedrun::clear_run();
}

// An endurance run retried on its first level retries the level; past it, the run starts again from its first level,
// by way of its page. Either way the attempt's time is played time.
TEST_F(PauseExtras, AnEnduranceRetryPastTheFirstLevelStartsTheRunAgain) {
    const Level level = floor_level();
    open(level);
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE.fill(level.text());
    Explore_Manager::levels(Explore_Manager::LevelFamily::FIRST_TO_FINISH) =
        std::vector<LevelRecord>(FOCUS_first_to_finish::level_count, LevelRecord{.levelName = "first of nine"});
    for (const int number : {1, 3}) {
        open_in_run(false, number);
        play(100);
        pause();
        EXPECT_TRUE(shows(number == 1 ? "---" : "level 2"));
        SaveDataManager::time_played_this_level_session = 0;
        ASSERT_TRUE(game.press("retry"));
        EXPECT_GT(SaveDataManager::time_played_this_level_session, 0) << number;
        game.frames(200);
        EXPECT_TRUE(FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) << number;
        EXPECT_EQ(FOCUS_main::current_level_number, 0) << number;
        if (number > 1) {
            EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME, "first of nine");
        }
        ASSERT_NE(PlayerController::find(), nullptr) << number;
        EXPECT_FALSE(PlayerController::find()->is_playing()) << number;
        EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME) << number;
    }
}

// Practice is timed against the level's best time on record; its clock starts again from zero at every retry.
TEST_F(PauseExtras, PracticeIsTimedAgainstTheLevelsRecord) {
    open(floor_level());
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "practice";
    SaveDataManager::save_levels(PlayedList::competition, "practice", false, false, 4, 12, 0, 0);
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE;
    world().load_scene(scene_names::game);
    game.frames(2);
    play(100);
    EXPECT_TRUE(shows("00:12:00"));
    pause();
    EXPECT_FALSE(shows("total")) << "practice has only the line over the level";
    ASSERT_TRUE(game.press("retry"));
    game.frames(30);
    EXPECT_TRUE(shows("00:00:00"));
}

} // namespace
} // namespace zuv
