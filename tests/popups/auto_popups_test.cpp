#include "app/state_connections.h"
#include "competitions/state/practice_counters.h"
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "engine/net/service_client.h"
#include "engine/widgets/inspection.h"
#include "popups/automatic/auto_popups.h"
#include "popups/automatic/scheduler_memory.h"
#include "popups/catalogue_connections.h"
#include "popups/messages/notifications.h"
#include "popups/questions/questions.h"
#include "state/build_settings.h"
#include "state/levels/worlds.h"
#include "state/records/progress_record.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/level_session.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace AUTO_POPUP_MANAGER;
using namespace SaveDataManager;
using POP_UP_generic::POPUP_TYPE;

/// The question or message on top, by its type; 0 for none.
int shown_type() {
    const POPUP_TYPE top = POP_UP_generic::current_popup;
    if (top != POPUP_TYPE::QUESTION && top != POPUP_TYPE::NOTIFICATION) {
        return 0;
    }
    return POP_UP_generic::close_parameters().this_type_general;
}

class AutomaticPopUps : public testing::Test, public TestEngine {
protected:
    AutomaticPopUps() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        POP_UP_generic::fill_notification_close_rule();
        POP_UP_generic::connect_pop_up_catalogue();
        AUTO_POPUP_MANAGER::reset();
        // Nothing is due at a wheel but what a test makes due.
        NUM_secs_until_rate_game_prompt = 1'000'000;
        SHOW_DISCORD_POPUP = false;
        OLYMPUS_ACTIVE = false;
        OLYMPUS_SHOW_WINNERS_POP_UP = false;
        TUTORIAL_olympus_entered_first_time = 1;
        TUTORIAL_explore_entered_first_time = 1;
        Create_Main_Menu::current_menu_zoom_layer = 2;
        Create_Main_Menu::game_state = 1;
        service_client().use_address("http://127.0.0.1:8750");
    }
    ~AutomaticPopUps() override {
        POP_UP_generic::reset_stack();
        AUTO_POPUP_MANAGER::reset();
        Rotate_main_menus::current_main_menu_index = 0;
        DAILY_challenges::daily_challenge_gamemode = false;
        Solution_Manager::solution_available = false;
        times_level_started_this_session = 0;
    }

    void reach_wheel(int wedge) {
        Rotate_main_menus::current_main_menu_index = wedge;
        auto_popup_return_to_sub_menu();
    }

    void answer_no() {
        frames(opening_frames);
        ASSERT_TRUE(press("no"));
        frames(30);
    }
};

// The free taps solution is offered at 4, 20 and 50 earlier starts, and each declined offer drops the earliest left.
TEST_F(AutomaticPopUps, TheFreeSolutionOfferComesAtFixedStartsLessOftenOnceDeclined) {
    struct Case {
        int declined;
        int starts;
        bool offered;
    };
    const Case cases[] = {{0, 4, true},  {1, 4, false},  {1, 20, true}, {2, 20, false},
                          {2, 50, true}, {3, 50, false}, {0, 5, false}};
    Solution_Manager::solution_available = true;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    currentWorldIndex = 0;
    currentLvlIndex = 0;
    for (const Case& c : cases) {
        TEMP_num_solutions_popups_rejected = c.declined;
        times_level_started_this_session = c.starts;
        auto_popup_start_of_level();
        EXPECT_EQ(shown_type(), c.offered ? 6 : 0) << c.declined << " declined, " << c.starts << " starts";
        EXPECT_EQ(current_auto_popup_type, c.offered ? Moment::level_start : Moment::none);
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
    }
}

TEST_F(AutomaticPopUps, NothingInterruptsTheStartOfADailyChallenge) {
    Solution_Manager::solution_available = true;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    times_level_started_this_session = 4;
    DAILY_challenges::daily_challenge_gamemode = true;
    auto_popup_start_of_level();
    EXPECT_EQ(shown_type(), 0);
    EXPECT_EQ(current_auto_popup_type, Moment::none);
}

// The create and competition wheels end the chain even with nothing to say, so the rules after them wait.
TEST_F(AutomaticPopUps, TheCreateAndCompetitionWheelsEndTheChain) {
    struct Case {
        int wedge;
        int shown;
    };
    const Case cases[] = {{6, 0}, {5, 0}, {0, 6}};
    TUTORIAL_num_create_butt_pressed = 2;
    for (const Case& c : cases) {
        STATS_new_likes = STATS_likes_at_last_check + 3;
        reach_wheel(c.wedge);
        EXPECT_EQ(shown_type(), c.shown) << c.wedge;
        EXPECT_EQ(current_auto_popup_type, Moment::wheel_reached) << c.wedge;
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
    }
}

TEST_F(AutomaticPopUps, TheCreateWheelGreetsThenOffersTheTutorialOnce) {
    TUTORIAL_num_create_butt_pressed = 0;
    TUTORIAL_create_completed = 0;
    for (const int expected : {2, 7, 0}) {
        reach_wheel(6);
        EXPECT_EQ(shown_type(), expected);
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        POP_UP_generic::fill_notification_close_rule();
    }
}

// The winners are announced once a competition has had some; a player new to the competitions hears of none.
TEST_F(AutomaticPopUps, TheWinnersAreAnnouncedOnlyWhenThereAreSome) {
    for (const bool winners : {false, true}) {
        FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN = winners ? std::vector<std::string>{"Mira"} : std::vector<std::string>{};
        FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.clear();
        OLYMPUS_SHOW_WINNERS_POP_UP = true;
        reach_wheel(5);
        EXPECT_EQ(shown_type(), winners ? 19 : 0);
        EXPECT_FALSE(OLYMPUS_SHOW_WINNERS_POP_UP);
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        POP_UP_generic::fill_notification_close_rule();
    }
}

// Until the service has named a title holder there is nobody to announce; a named one is announced once.
TEST_F(AutomaticPopUps, OnlyARealNewTitleHolderIsAnnouncedAndOnce) {
    STATS_num_levels_completed = 6;
    CURRENT_GOD_OF_OLYMPUS = "there is no god";
    struct Case {
        std::string holder;
        int shown;
    };
    const Case cases[] = {{std::string(no_title_holder), 0}, {"", 0}, {"Ada", 32}, {"Ada", 0}};
    for (const Case& c : cases) {
        RemoteVariables::GOD_OF_OLYMPUS = c.holder;
        reach_wheel(0);
        EXPECT_EQ(shown_type(), c.shown) << c.holder;
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        POP_UP_generic::fill_notification_close_rule();
    }
    EXPECT_EQ(CURRENT_GOD_OF_OLYMPUS, "Ada");
}

// Closing the new-deltas message runs the moment again, which shows what is due next.
TEST_F(AutomaticPopUps, ClosingTheNewDeltasMessageShowsTheNextPopUpOfTheMoment) {
    CURRENT_UNCOLLECTED_DELTAS = 5;
    STATS_new_likes = STATS_likes_at_last_check + 3;
    reach_wheel(0);
    EXPECT_EQ(shown_type(), 20);
    EXPECT_EQ(CURRENT_UNCOLLECTED_DELTAS, 0);
    frames(opening_frames);
    ASSERT_TRUE(press("beside"));
    frames(30);
    EXPECT_EQ(shown_type(), 6);
}

// A finished practice list pays its reward with the new-deltas message on the competition wheel, once.
TEST_F(AutomaticPopUps, AFinishedPracticeListIsPaidOnceOnTheCompetitionWheel) {
    practice_rewards::reset_counts();
    for (int level = 0; level < 6; ++level) {
        practice_rewards::count_finished_level(MENUS::CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE);
    }
    COLLECTED_SPEEDRUN_PRACTICE = false;
    RemoteVariables::FOCUS_REWARD_speedrun_training = 2;
    const int deltas = DELTAS;
    for (const int expected : {20, 0}) {
        reach_wheel(5);
        EXPECT_EQ(shown_type(), expected);
        EXPECT_EQ(DELTAS, deltas + RemoteVariables::FOCUS_REWARD_speedrun_training);
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        POP_UP_generic::fill_notification_close_rule();
    }
    EXPECT_TRUE(COLLECTED_SPEEDRUN_PRACTICE);
    practice_rewards::reset_counts();
}

// The offer is made once in a level's scene; the next level's scene, with a scheduler of its own, makes it again.
TEST_F(AutomaticPopUps, BetweenLevelsTheSecondWorldIsOfferedOnceInAScene) {
    Create_Main_Menu::game_state = 2;
    currentWorldIndex = 0;
    currentLvlIndex = 3;
    RemoteVariables::UNLOCK_WORLD_COSTS[1] = 100;
    AddCoins(500);
    worlds_unlocked_int[1] = 0;
    auto_popup_between_levels();
    EXPECT_EQ(shown_type(), 3);
    EXPECT_EQ(TUTORIALS::show_new_available_world, 1);
    answer_no();
    EXPECT_EQ(TUTORIALS::show_new_available_world, 0);
    TUTORIALS::show_new_available_world = 1;
    auto_popup_between_levels();
    EXPECT_EQ(shown_type(), 0);
    EXPECT_EQ(TUTORIALS::show_new_available_world, 0) << "the play menu's marker goes instead";
    EXPECT_EQ(current_auto_popup_type, Moment::none);

    SchedulerMemory::find()->node().destroy(); // the scene goes with the level
    frames(1);
    auto_popup_between_levels();
    EXPECT_EQ(shown_type(), 3);
    answer_no();
    Create_Main_Menu::game_state = 1;
}

// Once the taps are perfect the time goal is asked for, written as every play time is: rounded first, then split,
// with the minutes as many as they are.
TEST_F(AutomaticPopUps, TheResultsEndAskForThePerfectTimeInThePlayTimeFormat) {
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    currentWorldIndex = 0;
    currentLvlIndex = 0;
    ProgressSaveEntry progress;
    progress.offlineSaveData[0].individuals[0] = {.completed = true, .tapsComplete = true};
    ASSERT_TRUE(replace_progress(progress.json()));
    ASSERT_TRUE(GetDataForCurrentLevel().tapsComplete);
    ASSERT_FALSE(GetDataForCurrentLevel().timeComplete);
    STATS_num_levels_completed = 1;
    for (const auto& [target, text] :
         {std::pair{59.996F, "your target: 01:00:00"}, {3605.5F, "your target: 60:05:50"}}) {
        TUTORIAL_number_levels_until_perfects_prompt = 0;
        time_target_current = target;
        POP_UP_generic::reset_stack();
        auto_popup_win_menu_end();
        frames(opening_frames);
        EXPECT_TRUE(std::ranges::any_of(inspect_screen().texts, [&](const auto& shown) { return shown.text == text; }))
            << text;
    }
}

// Past its threshold of completed levels the goal of perfect taps is shown, and the threshold backs off threefold.
TEST_F(AutomaticPopUps, TheResultsEndAskForPerfectTapsPastTheThreshold) {
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    currentWorldIndex = 0;
    currentLvlIndex = 5;
    taps_target_current = 7;
    TUTORIAL_number_levels_until_perfects_prompt = 3;
    for (const int completed : {3, 4}) {
        STATS_num_levels_completed = completed;
        auto_popup_win_menu_end();
        EXPECT_EQ(shown_type(), completed > 3 ? 3 : 0) << completed;
    }
    EXPECT_EQ(TUTORIAL_number_levels_until_perfects_prompt, 9);
    EXPECT_EQ(current_auto_popup_type, Moment::results_end);
}

// Between levels the completed world is announced once, and its marking keeps it from being announced again.
TEST_F(AutomaticPopUps, BetweenLevelsACompletedWorldIsAnnouncedOnce) {
    connect_game_state();
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    Create_Main_Menu::game_state = 2;
    currentWorldIndex = 0;
    currentLvlIndex = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD - 1;
    worldSaveData.offlineSaveData[0].individuals[static_cast<std::size_t>(currentLvlIndex)].completed = true;
    auto_popup_between_levels();
    EXPECT_EQ(shown_type(), 4);
    EXPECT_NE(POP_UP_generic::popup_at(1), POPUP_TYPE::NOTIFICATION) << "one message";
    EXPECT_EQ(current_auto_popup_type, Moment::between_levels);
    POP_UP_generic::reset_stack();
    auto_popup_between_levels();
    EXPECT_EQ(shown_type(), 0);
    Create_Main_Menu::game_state = 1;
}

// The prompts to rate the game and to join the community chat are asked only where the build names an address for
// a yes to open.
TEST_F(AutomaticPopUps, ThePromptsThatOpenAnAddressWaitForOne) {
    struct Case {
        const char* address;
        POP_UP_generic::QuestionType question;
    };
    const Case cases[] = {{"store", POP_UP_generic::QuestionType::rate_game},
                          {"community_chat", POP_UP_generic::QuestionType::community_chat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        for (const bool named : {false, true}) {
            build_settings.addresses[c.address] = named ? "https://example.org/page" : "";
            NUM_secs_until_rate_game_prompt = c.question == POP_UP_generic::QuestionType::rate_game ? 0 : 1'000'000;
            SHOW_DISCORD_POPUP = c.question == POP_UP_generic::QuestionType::community_chat;
            STATS_time_played_in_total = NUM_secs_until_discord_prompt + 1;
            AUTO_POPUP_MANAGER::reset();
            reach_wheel(0);
            EXPECT_EQ(shown_type(), named ? static_cast<int>(c.question) : 0) << named;
            POP_UP_generic::reset_stack();
            POP_UP_generic::fill_standard_close_rules();
        }
        build_settings.addresses[c.address].clear();
    }
}

} // namespace
} // namespace zuv
