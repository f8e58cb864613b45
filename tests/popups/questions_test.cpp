/*
 * Opens question panels on a test stage, steps the engine, presses their buttons by name and
 * checks what the answer leaves behind. That shows in the pop-up history, the close actions that
 * ran and shared globals such as the tutorial flags and the count of declined offers. The fixture
 * swaps three close actions for recorders, so a test can see which code a panel closed with while
 * the real effect stays out. Answers take effect only on a fully open panel, so the tests run the
 * opening frames before they press, and further frames before they look at the recorded actions.
 */
#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "engine/engine.h"
#include "engine/widgets/inspection.h"
#include "popups/messages/notifications.h"
#include "popups/questions/questions.h"
#include "popups/questions/tutorial_card.h"
#include "state/levels/worlds.h"
#include "state/start_up.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using testing::Contains;
using testing::Not;

class Questions : public testing::Test, public TestEngine {
protected:
    Questions() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
        // Recording in place of the real effects lets a test check the code and the target page
        // without unlocking a solution or moving through the menus. A test that needs the real
        // effects has to fill the actions again itself.
        for (const CloseAction code :
             {CloseAction::free_taps_solution, CloseAction::navigate, CloseAction::next_level}) {
            set_close_action(code, [this, code](Scroll_pop_ups& panel) {
                actions.push_back(code);
                destination = {panel.menu_dest(), panel.page_dest()};
            });
        }
        Create_Main_Menu::game_state = 1;
    }
    // The offered world is a global that outlives the fixture, so it is cleared here, even when a
    // failed assertion ends a test early.
    ~Questions() override {
        reset_stack();
        TUTORIALS::show_new_available_world = 0;
    }

    // Codes in the order they ran. A code that ran twice would appear twice, so comparing with a
    // one-element vector also proves that it ran once.
    std::vector<CloseAction> actions;
    // Menu and page of the last recorded close; the pair of -1 means that no recorder has run.
    std::pair<int, int> destination{-1, -1};
};

// Some types show the title they are given, two show their own, and the rest none at all.
TEST_F(Questions, EachTypeShowsItsOwnTitleTheGivenOneOrNone) {
    // An empty shown means that the given title must not appear; any other value is the title
    // expected on screen.
    struct Case {
        int type;
        std::string shown;
    };
    const std::string given = "the given title";
    const Case cases[] = {
        {1, ""},
        {4, given},
        {6, Text_Data::SOLUTIONS_stuck},
        {11, Text_Data::QUESTION_report_level},
        {12, given},
        {13, ""},
        {14, ""},
        {19, given},
    };
    for (const Case& c : cases) {
        questions(given, "the details", c.type, 1);
        frames(opening_frames);
        const auto texts = texts_on_screen();
        // Finding the details first proves that the panel is drawn, so a missing title below
        // cannot come from an empty screen.
        EXPECT_THAT(texts, Contains("the details")) << c.type;
        if (c.shown.empty()) {
            EXPECT_THAT(texts, Not(Contains(given))) << c.type;
        } else {
            EXPECT_THAT(texts, Contains(c.shown)) << c.type;
        }
        // Each question is declined and given time to go before the next one opens; otherwise its
        // texts could still be on screen and blur the next row's checks.
        ASSERT_TRUE(press("no")) << c.type;
        frames(30);
        EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << c.type;
    }
}

TEST_F(Questions, ATypeOutsideTheTableAsksNothing) {
    // These lie below, between and above the types listed in the test before: 2 falls between 1
    // and 4, and 21 comes after 19.
    for (const int type : {0, 2, 21}) {
        questions("title", "details", type, 1);
        EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << type;
    }
}

// Yes acts once, and only once the panel is fully open: neither an early press nor a second one does anything.
TEST_F(Questions, YesActsOnceAndOnlyOnAFullyOpenPanel) {
    // A pop-up beneath makes an excess close visible: if the second yes acted too, INGAME would
    // leave the history.
    open_pop_up(POPUP_TYPE::INGAME);
    questions("", Text_Data::QUESTION_unlock_solution_TAPS, QuestionType::free_taps_solution);
    frames(3);
    // The button can already be found and pressed here, so it is the answer that is ignored, not
    // the press that misses.
    ASSERT_TRUE(press("yes"));
    frames();
    EXPECT_EQ(current_popup, POPUP_TYPE::QUESTION) << "still opening";
    frames(opening_frames);
    ASSERT_TRUE(press("yes"));
    // The history changes with the press itself, before the closing frames have run.
    EXPECT_EQ(current_popup, POPUP_TYPE::INGAME);
    frames(2);
    // Whether the button is still on screen does not matter, so the result is dropped; only the
    // lack of any effect is checked.
    static_cast<void>(press("yes"));
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::INGAME) << "the pop-up beneath stays";
    EXPECT_EQ(actions, std::vector{CloseAction::free_taps_solution});
}

TEST_F(Questions, NoBeforeTheQuestionIsOpenDoesNothingAndAfterCountsTheDeclinedOffer) {
    // The counter is a global that other tests raise too, so it starts from zero here to make the
    // exact count below meaningful.
    AUTO_POPUP_MANAGER::TEMP_num_solutions_popups_rejected = 0;
    questions("", Text_Data::QUESTION_unlock_solution_TAPS, QuestionType::free_taps_solution);
    frames(2);
    ASSERT_TRUE(press("no"));
    EXPECT_EQ(current_popup, POPUP_TYPE::QUESTION);
    frames(opening_frames);
    ASSERT_TRUE(press("no"));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    // Had the early no counted as well, this would be 2.
    EXPECT_EQ(AUTO_POPUP_MANAGER::TEMP_num_solutions_popups_rejected, 1);
    frames(30);
    EXPECT_TRUE(actions.empty());
}

// The unlock-world question takes the player to the world it offers, and forgets the offer.
TEST_F(Questions, YesToTheUnlockWorldQuestionGoesToTheWorldOffered) {
    // World 1 is followed through the test: it picks the title the question shows and comes back
    // as the second half of the destination.
    TUTORIALS::show_new_available_world = 1;
    open_pop_up(POPUP_TYPE::WIN_SCREEN);
    questions(Text_Data::QUESTION_unlock_world_1, Text_Data::QUESTION_unlock_world_2, QuestionType::unlock_world);
    frames(opening_frames);
    EXPECT_THAT(texts_on_screen(), Contains(Text_Data::MENU_play_title_[1]));
    ASSERT_TRUE(press("yes"));
    // The win screen opened beneath goes too, unlike the pop-up under a taps solution question,
    // which stays.
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << "the history is emptied";
    EXPECT_EQ(TUTORIALS::show_new_available_world, 0);
    frames(30);
    EXPECT_EQ(actions, std::vector{CloseAction::navigate});
    EXPECT_EQ(destination, std::make_pair(0, 1));
}

// Three entries are stacked, and yes removes the upper two, so the pause pop-up is current again.
TEST_F(Questions, YesToTheUserNameTakesTheNameEntryOffTheHistoryToo) {
    open_pop_up(POPUP_TYPE::PAUSE);
    open_pop_up(POPUP_TYPE::EDITOR_add_user_name);
    questions("somebody", Text_Data::EDITOR_add_user_name_details, QuestionType::confirm_user_name);
    frames(opening_frames);
    ASSERT_TRUE(press("yes"));
    EXPECT_EQ(current_popup, POPUP_TYPE::PAUSE);
}

TEST_F(Questions, YesToQuittingQuitsTheGame) {
    questions("", Text_Data::SETUP_quit_android_game, QuestionType::quit_game);
    frames(opening_frames);
    ASSERT_TRUE(press("yes"));
    // No frame runs between the press and this check: the answer asks the engine to quit directly.
    EXPECT_TRUE(engine().quitting());
}

// A second question over a fully open one first closes that one as a no.
TEST_F(Questions, AQuestionOverAnOpenQuestionDeclinesIt) {
    AUTO_POPUP_MANAGER::TEMP_num_solutions_popups_rejected = 0;
    questions("", Text_Data::QUESTION_unlock_solution_TAPS, QuestionType::free_taps_solution);
    // The first question must be fully open, since a no on a panel that is still opening is
    // ignored and would not be counted.
    frames(opening_frames);
    questions("", Text_Data::SETUP_quit_android_game, QuestionType::quit_game);
    EXPECT_EQ(AUTO_POPUP_MANAGER::TEMP_num_solutions_popups_rejected, 1);
    EXPECT_EQ(current_popup, POPUP_TYPE::QUESTION);
    // The second question takes the first one's place in the history instead of stacking on it.
    EXPECT_EQ(popup_at(1), POPUP_TYPE::EMPTY);
    // The extra 30 frames leave time for the declined panel to finish closing, so that its text is
    // gone when the screen is read.
    frames(opening_frames + 30);
    EXPECT_THAT(texts_on_screen(), Contains(Text_Data::SETUP_quit_android_game));
    EXPECT_THAT(texts_on_screen(), Not(Contains(Text_Data::QUESTION_unlock_solution_TAPS)));
}

// Leaving the tutorial takes its card away at once and ends it.
TEST_F(Questions, YesToLeavingTheTutorialEndsItAndRemovesItsCard) {
    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 4;
    tutorial_pop_up("", "the card", 3);
    frames(opening_frames);
    questions("", Text_Data::QUESTION_leave_tutorial, QuestionType::leave_tutorial);
    frames(opening_frames);
    ASSERT_TRUE(press("yes"));
    // One frame is enough for the card to vanish, so no closing animation is waited for.
    frames();
    EXPECT_FALSE(TUTORIALS::tutorial_active);
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 0);
    EXPECT_THAT(texts_on_screen(), Not(Contains("the card")));
    EXPECT_FALSE(tutorial_card_shown());
}

// The first free solution is the level's taps solution, owned from now on, and its tutorial begins.
TEST_F(Questions, TheFreeTapsSolutionIsOwnedAndItsTutorialBegins) {
    // This puts the real effects in place of the fixture's recorders, so the test checks the save
    // data and not the recorded actions.
    fill_question_close_actions();
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    // World and level index select the record that GetDataForCurrentLevel reads below.
    SaveDataManager::currentWorldIndex = 0;
    SaveDataManager::currentLvlIndex = 2;
    SaveDataManager::STATS_num_solutions_unlocked = 0;
    int cards = 0;
    // Adding up the stages checks stage and count together: one call with stage 20 gives 20, while
    // a second would give 40.
    TUTORIALS::show_card = [&cards](const std::string&, const std::string&, int stage) { cards += stage; };
    questions("", Text_Data::QUESTION_unlock_solution_TAPS, QuestionType::free_taps_solution);
    frames(opening_frames);
    ASSERT_TRUE(press("yes"));
    frames(30);
    EXPECT_TRUE(SaveDataManager::GetDataForCurrentLevel().tapsSolution);
    EXPECT_FALSE(SaveDataManager::GetDataForCurrentLevel().timeSolution);
    EXPECT_EQ(SaveDataManager::STATS_num_solutions_unlocked, 1);
    EXPECT_TRUE(TUTORIALS::tutorial_taps_solution_active);
    EXPECT_EQ(cards, 20);
    // The callback refers to the local cards, so it must be removed before the test returns.
    TUTORIALS::show_card = {};
    TUTORIALS::tutorial_taps_solution_active = false;
}

} // namespace
} // namespace zuv
