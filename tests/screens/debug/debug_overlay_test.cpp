/*
 * Runs the whole game with its testing option on and works the debug overlay through its fields,
 * its methods and its on-screen buttons. The overlay shows shared state, keeps two running logs
 * and opens a pop-up by number. The tests read the result from the texts on screen and the current
 * pop-up, after enough frames for a panel to open. A last test starts the game without the option
 * and expects no overlay.
 */
#include "core/game/score.h"
#include "core/status/current_popup.h"
#include "engine/widgets/text.h"
#include "screens/debug/debug_script.h"
#include "screens/debug/pop_up_tester.h"
#include "state/store/prompts.h"
#include "support/pop_up_stage.h"
#include "support/test_game.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;
using testing::Contains;

class DebugOverlay : public testing::Test {
protected:
    DebugOverlay() { game.pass_the_first_intro(); }

    // The overlay exists only under this option. It is fetched anew at each use because opening a
    // level brings in another scene with its own overlay.
    TestGame game{Options{.testing = true}};
    /// That of the scene open now.
    static DEBUG_SCRIPT& overlay() { return *DEBUG_SCRIPT::Instance(); }
};

TEST_F(DebugOverlay, ShowsTheSharedStateAndKeepsItsLogs) {
    EXPECT_THAT(texts_on_screen(), Contains("current_popup  = EMPTY"));
    EXPECT_THAT(texts_on_screen(), Contains("Create_Main_Menu.game_state = 1"));
    EXPECT_THAT(texts_on_screen(), Contains("EFFECTS_MANAGER.INSTANT_REPLAY_ACTIVE  = False"));

    overlay().update_text1("one");
    overlay().update_text2("two");
    EXPECT_EQ(overlay().debug_text_7->text(), "one");
    EXPECT_EQ(overlay().debug_text_6->text(), "two");

    for (const char* line : {"a", "b", "c", "d"}) {
        overlay().update_additive1(line);
    }
    overlay().update_additive2("only");
    // The log keeps every line with a line break in front; the box drops the break before its
    // first line.
    EXPECT_EQ(overlay().additive1, "\na\nb\nc\nd");
    EXPECT_EQ(overlay().additive2, "\nonly");
    // The box has room for the latest three lines.
    EXPECT_EQ(overlay().additive_text_1->text(), "b\nc\nd");
    EXPECT_EQ(overlay().additive_text_2->text(), "only");
}

// Every number opens its pop-up with its callers' texts, and the others open nothing.
TEST_F(DebugOverlay, TheTesterOpensEachNumbersPopUp) {
    namespace T = Text_Data;
    // One row for each number that opens something; an empty text means that only the kind of
    // pop-up is checked.
    struct Opened {
        int number;
        POPUP_TYPE opens;
        std::string shown;
    };
    const Opened table[] = {
        {1, POPUP_TYPE::QUESTION, T::QUESTION_rate_game_details},
        {3, POPUP_TYPE::QUESTION, T::QUESTION_unlock_world_2},
        {4, POPUP_TYPE::QUESTION, T::QUESTION_play_user_generated_levels},
        {5, POPUP_TYPE::QUESTION, T::QUESTION_create_your_own_level},
        {6, POPUP_TYPE::QUESTION, T::QUESTION_unlock_solution_TAPS},
        {7, POPUP_TYPE::QUESTION, T::QUESTION_create_tutorial},
        {8, POPUP_TYPE::QUESTION, T::QUESTION_leave_tutorial},
        {9, POPUP_TYPE::QUESTION, T::QUESTION_report_level_details},
        {11, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_play_user_levels},
        {12, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_create_share_levels},
        {13, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_complete_in_perfect_taps},
        {14, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_world_complete},
        {15, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_you_have_new_likes},
        {16, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_online_level_locked_01},
        {17, POPUP_TYPE::NOTIFICATION, T::NOTIFICATIONS_level_report_success},
        {18, POPUP_TYPE::NOTIFICATION, T::SHOP_convert_likes_to_coins_2},
        {19, POPUP_TYPE::CONFIRM_PURCHASE, ""},
        {22, POPUP_TYPE::REFRESH_NETWORK, ""},
        {23, POPUP_TYPE::ACHIEVEMENT, T::NOTIFICATIONS_achievements_complete},
        {25, POPUP_TYPE::CONFIRM_PURCHASE, ""},
        {26, POPUP_TYPE::QUESTION, T::QUESTION_review_ZUV},
    };
    // Goes one past each end of the range, so that 0 and the number after the highest are seen to
    // open nothing, as are gaps such as 2 and 10.
    for (int number = 0; number <= highest_test_pop_up + 1; ++number) {
        const auto* entry = std::ranges::find(table, number, &Opened::number);
        const bool listed = entry != std::end(table);
        overlay().pop_up_number = number;
        overlay().do_this();
        game.frames(opening_frames);
        EXPECT_EQ(POP_UP_generic::current_popup, listed ? entry->opens : POPUP_TYPE::EMPTY) << number;
        if (listed && !entry->shown.empty()) {
            EXPECT_THAT(texts_on_screen(), Contains(entry->shown)) << number;
        }
        // A "{0}" left on screen would be a placeholder that the caller never filled in.
        EXPECT_THAT(texts_on_screen(), testing::Each(testing::Not(testing::HasSubstr("{0}")))) << number;
        EXPECT_EQ(test_pop_up_name(number) == "nothing", !listed) << number;
        // Without this the next number would start on top of the last pop-up, and an unlisted one
        // would not read EMPTY.
        clear_pop_ups();
        game.frames(2);
    }
}

// Number 2 opens no pop-up and 11 opens a notification, yet both move the tutorial from 2 to 3.
// The index is set back on each pass, as the first has already moved it.
TEST_F(DebugOverlay, TheTesterMovesTheCreateTutorialOnAtItsSecondStage) {
    for (const int number : {2, 11}) {
        TUTORIALS::tutorial_create_index = 2;
        overlay().pop_up_number = number;
        overlay().do_this();
        EXPECT_EQ(TUTORIALS::tutorial_create_index, 3) << number;
    }
}

TEST_F(DebugOverlay, TheControlsWorkTheBackKeyAndTheLevel) {
    overlay().pop_up_number = 17;
    ASSERT_TRUE(game.press("debug pop-up"));
    game.frames(opening_frames);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION);
    ASSERT_TRUE(game.press("debug back"));
    game.frames(opening_frames);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EMPTY);
    // One step down from the 17 set above.
    ASSERT_TRUE(game.press("debug pop-up -"));
    EXPECT_EQ(overlay().pop_up_number, 16);

    // Until the closed panel has faded away.
    game.frames(30);
    game.open_from_the_menu(1);
    // The level's overlay starts at its own 1 instead of taking over the 16 chosen in the menu.
    EXPECT_EQ(overlay().pop_up_number, 1);
    ASSERT_TRUE(game.press("start"));
    game.frames(120);
    // The overlay's presses are not jumps.
    const int taps = ScoreManager::TapsCompleted();
    // Up and then down, each with frames to act in, while the attempt is running; a press that
    // reached the player would raise the tap count.
    ASSERT_TRUE(game.press("debug pop-up +"));
    game.frames(2);
    ASSERT_TRUE(game.press("debug pop-up -"));
    game.frames(2);
    EXPECT_EQ(ScoreManager::TapsCompleted(), taps);
    ASSERT_TRUE(game.press("debug complete"));
    // Leaves time for the completion to play out before the win screen opens.
    game.frames(400);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
}

// A default game has testing off. The lookup uses find, which gives null when there is no overlay,
// and the button cannot be pressed either.
TEST(DebugOverlayAbsent, OnlyUnderTesting) {
    TestGame game;
    game.pass_the_first_intro();
    EXPECT_EQ(DEBUG_SCRIPT::find(), nullptr);
    EXPECT_FALSE(game.press("debug back"));
}

} // namespace
} // namespace zuv
