/*
 * Checks how messages behave over time: when they pay, which taps and calls close them, and what
 * follows once they are gone. Tests open a message, run about 17 frames until its panel is fully
 * open, close it, and run about 30 more where the closing transition has to finish before its
 * close action takes effect. The results are read from the shared pop-up stack, the currency
 * balance and two counters that stand in for close actions.
 */
#include "core/status/open_menu.h"
#include "engine/widgets/inspection.h"
#include "popups/messages/notifications.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class Messages : public testing::Test, public TestEngine {
protected:
    // The two close actions are replaced by counters, so a test sees that a close asked for the
    // next level or the next automatic pop-up without either being opened.
    Messages() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
        RemoteVariables::WORLD_COMPLETE_REWARD = 25;
        set_close_action(CloseAction::next_level, [this](Scroll_pop_ups&) { next_levels += 1; });
        set_close_action(CloseAction::next_automatic_pop_up, [this](Scroll_pop_ups&) { next_automatic += 1; });
    }
    // The game state and the flag for an open explanation of likes are static, so a test that
    // changes them or stops halfway must not hand them to the next.
    ~Messages() override {
        reset_stack();
        Create_Main_Menu::game_state = 1;
        likes_info_active = false;
    }

    /// Takes every pop-up off the screen and starts the stack afresh.
    void clear() {
        clear_pop_ups();
        frames(1);
    }

    /// A tap beside the panel, where the back fade is.
    void tap_beside() { click({5, 5}); }

    // Compares whole texts, so "+50" does not match a longer text that contains it.
    static bool shows(std::string_view text) {
        const auto texts = inspect_screen().texts;
        return std::ranges::any_of(texts, [text](const auto& shown) { return shown.text == text; });
    }

    int next_levels = 0;
    int next_automatic = 0;
};

// The reward is paid as the message opens, so a game quit before it closes keeps it; closing pays nothing more.
TEST_F(Messages, WorldCompletePaysTwiceTheRewardExactlyOnceAndInALevelOpensTheNextOne) {
    // State 1 stands for play outside a level and 2 for play inside one. In both, the reward of 25
    // is paid doubled, so the balance rises by 50 before a single frame has run.
    for (const int game_state : {1, 2}) {
        Create_Main_Menu::game_state = game_state;
        open_pop_up(POPUP_TYPE::INGAME);
        const int bits = SaveDataManager::GetCurrencyCollected();
        notifications(Text_Data::NOTIFICATIONS_world_complete, "", Message::world_complete);
        EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + 50);
        // A close asked for while the panel still opens is ignored for this type.
        close_pop_up();
        EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION) << "closed before it was open";
        frames(17);
        EXPECT_TRUE(shows("+50"));
        tap_beside();
        EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + 50);
        // In a level the INGAME pop-up underneath goes too; otherwise it comes back to the top.
        EXPECT_EQ(current_popup, game_state == 2 ? POPUP_TYPE::EMPTY : POPUP_TYPE::INGAME);
        // The close action runs at the end of the transition, so the counter is read only after
        // these frames.
        frames(30);
        EXPECT_EQ(next_levels, game_state == 2 ? 1 : 0);
        clear();
        // Both rounds share one fixture, so the count must start from 0 again.
        next_levels = 0;
    }
}

TEST_F(Messages, EachTypeClosesByItsRule) {
    struct Case {
        Message type;
        bool closes_while_opening;
        bool tap_beside_closes;
        bool close_pop_up_closes;
    };
    // The columns tell whether close_pop_up() works during the opening, whether a tap beside the
    // open panel closes it, and whether close_pop_up() then does. For contact_support all are
    // false, so only clear() takes it away.
    const Case cases[] = {
        {Message::explore_intro, false, true, true},   {Message::unused_29, true, true, true},
        {Message::touch_chosen, true, true, true},     {Message::logged_in_elsewhere, false, false, true},
        {Message::restart, false, false, true},        {Message::contact_support, false, false, false},
        {Message::no_touches_left, false, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.type));
        notifications("title", "details", row.type);
        // Two frames leave the panel in the middle of its opening.
        frames(2);
        tap_beside();
        EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION) << "a tap beside an opening panel does nothing";
        close_pop_up();
        EXPECT_EQ(current_popup == POPUP_TYPE::EMPTY, row.closes_while_opening);
        if (current_popup == POPUP_TYPE::NOTIFICATION) {
            frames(17);
            click({640, 360});
            EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION) << "a tap on the panel keeps it";
            tap_beside();
            EXPECT_EQ(current_popup == POPUP_TYPE::EMPTY, row.tap_beside_closes);
            // Where the tap has already closed the message, this call meets an empty stack and
            // must leave it empty.
            close_pop_up();
            EXPECT_EQ(current_popup == POPUP_TYPE::EMPTY, row.close_pop_up_closes);
        }
        clear();
    }
}

TEST_F(Messages, WinnersAndNewDeltasShowTheNextAutomaticPopUp) {
    // The likes tutorial is the counterexample: three messages close, but only two may raise the
    // counter.
    for (const Message type : {Message::competition_winners, Message::new_deltas, Message::likes_tutorial}) {
        notifications("", "", type, 3);
        frames(17);
        close_pop_up();
        frames(30);
    }
    EXPECT_EQ(next_automatic, 2);
}

TEST_F(Messages, TheSentReportFollowsTheReportQuestion) {
    const PopUp question = open_panel(POPUP_TYPE::QUESTION, PanelTemplate::notification);
    frames(17);
    // The action is handed to the question's own transition, and the sent report opens when that
    // has run, not at the press.
    question.animator.start_close_transition(CloseAction::level_report_sent);
    close_select_current();
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_EQ(close_parameters().this_type_general, static_cast<int>(Message::report_sent));
}

TEST_F(Messages, ATakenUserNameAsksForAnotherOnce) {
    notifications("!", Text_Data::EDITOR_add_different_user_name, Message::user_name_taken);
    frames(17);
    close_pop_up();
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    // An empty second place shows that the name pop-up replaced the message and was opened once,
    // not twice.
    EXPECT_EQ(popup_at(1), POPUP_TYPE::EMPTY);
}

TEST_F(Messages, OneExplanationOfLikesAtATime) {
    explain_likes();
    explain_likes();
    EXPECT_EQ(popup_at(1), POPUP_TYPE::EMPTY) << "the second did not open over the first";
    frames(17);
    close_pop_up();
    frames(30);
    explain_deltas();
    frames(17);
    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_TRUE(shows(Text_Data::FOCUS_delta_description));
}

TEST_F(Messages, TheErrorMessageReturnsToTheSubMenu) {
    // The error message's close starts a screen transition, which needs a manager in the scene.
    // Its state is static, hence the reset here and again at the end.
    scene.add_child().add<Transition_Manager>();
    Transition_Manager::reset();
    Create_Main_Menu::target_menu_zoom_layer = 1;
    notifications("!", Text_Data::EXPLORE_no_results, Message::error);
    frames(17);
    close_pop_up();
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 2);
    EXPECT_TRUE(Transition_Manager::TRANSITIONING_OUT);
    Transition_Manager::reset();
}

TEST_F(Messages, ThePlaceholderTitleHolderIsNeverAnnounced) {
    RemoteVariables::GOD_OF_OLYMPUS = std::string(SaveDataManager::no_title_holder);
    notifications(Text_Data::FOCUS_new_god_of_olympus, "", Message::new_title_holder);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    RemoteVariables::GOD_OF_OLYMPUS = "ringmaker";
    notifications(Text_Data::FOCUS_new_god_of_olympus, "", Message::new_title_holder);
    frames(17);
    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_TRUE(shows("ringmaker"));
}

} // namespace
} // namespace zuv
