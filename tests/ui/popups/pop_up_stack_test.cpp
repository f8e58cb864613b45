/*
 * Runs the pop-up stack and the panel animator together, with simulated frames, clicks and key
 * actions. Opening a panel adds a stack entry and starts an animation that takes 17 frames. A
 * close goes through the rule of the type on top, which takes the entry off at once and leaves the
 * panel to animate out; the close action runs when the panel is gone. Stack, rules, actions and
 * tutorial flags are shared statics, so the fixture resets the stack on both sides of each test,
 * and tests that change other flags must mind what they leave behind.
 */
#include "core/status/open_menu.h"
#include "engine/widgets/canvas.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "support/test_engine.h"
#include "ui/buttons/buttons.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using enum POPUP_TYPE;

class PopUpStack : public testing::Test, public TestEngine {
protected:
    // Screen and canvas have the same size, so one canvas unit is one pixel and clicks can be
    // worked out from the layout. The stack is reset before the rules are filled, so nothing from
    // an earlier test is on it.
    PopUpStack() : TestEngine({.screen_size = {640, 1136}}) {
        canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
        reset_stack();
        fill_standard_close_rules();
        set_close_action(CloseAction::next_level, [this](Scroll_pop_ups&) { actions += "next level;"; });
    }
    ~PopUpStack() override { reset_stack(); }

    /// A pop-up with a button that closes it through the stack.
    PopUp open(POPUP_TYPE type, CloseParameters close = {}) {
        const PopUp pop_up = open_panel(type, PanelTemplate::small, canvas);
        // Must follow open_panel: the parameters belong to the entry on top, which is the one just
        // opened.
        close_parameters() = close;
        // The small_footer row stands 110 below the centre. On a screen 1136 high that is 568 -
        // 110 = 458 from the bottom, the point press_ok clicks.
        Button& button =
            BUTTONS::make_dynamic_button(pop_up.panel, BUTTONS::Width::wide, BUTTONS::Content::ok,
                                         BUTTONS::Paint::white, BUTTONS::Across::centre, BUTTONS::Height::small_footer);
        // The callback only counts presses; it does not close the panel. Tests close through
        // close_pop_up or the animator.
        once_open(button, [this] { presses += 1; });
        return pop_up;
    }

    /// The button on the small panel's footer, in pixels from the lower left.
    void press_ok() { click({320, 568 - 110}); }

    // Newest first: depth 0 is the pop-up on top.
    std::vector<POPUP_TYPE> history() const {
        std::vector<POPUP_TYPE> types;
        for (int depth = 0; depth < history_depth; ++depth) {
            types.push_back(popup_at(depth));
        }
        return types;
    }

    Node& canvas = scene.add_child("Pop-up canvas");
    std::string actions;
    int presses = 0;
};

TEST_F(PopUpStack, APanelIgnoresPressesUntilItIsFullyOpen) {
    const PopUp pop_up = open(SETTINGS_video);
    // A click takes a frame down and a frame up: seven of them end on frame 14, before the panel is open.
    for (int click = 0; click < 7; ++click) {
        press_ok();
    }
    EXPECT_EQ(presses, 0);
    // 14 frames of clicking and these 3 make 17, the first frame on which the panel counts as
    // open. The other tests wait 17 frames for the same reason.
    frames(3);
    EXPECT_TRUE(pop_up.animator.fully_open());
    press_ok();
    EXPECT_EQ(presses, 1);
}

TEST_F(PopUpStack, TheOpeningAndClosingFollowTheirFrames) {
    const PopUp pop_up = open(SETTINGS_video);
    frames(3);
    // The value stays at 0 for the first three frames, with the panel at nine tenths of its size.
    EXPECT_EQ(pop_up.animator.transition(), 0);
    EXPECT_EQ(pop_up.panel.scale().x, 0.9F);
    frames();
    EXPECT_FLOAT_EQ(pop_up.animator.transition(), 0.351F);
    frames();
    // Each step keeps 0.65 of the last value and adds 0.351: 0.65 * 0.351 + 0.351 = 0.57915. At
    // that pace the value aims slightly above 1 and passes it on the 14th step, which is frame 3 +
    // 14 = 17. The fade is at 5/6 on the fifth frame.
    EXPECT_FLOAT_EQ(pop_up.animator.transition(), 0.57915F);
    EXPECT_FLOAT_EQ(pop_up.back_fade.get<Group>()->alpha(), 0.8333333F);
    frames(12);
    EXPECT_TRUE(pop_up.animator.fully_open());
}

TEST_F(PopUpStack, TheCloseActionRunsOnceAfterThePanelHasGone) {
    // The Ref turns null once the node is destroyed, which lets the action tell whether it runs
    // before or after the panel has gone.
    Ref<Node> panel = &open(SETTINGS_video).panel;
    set_close_action(CloseAction::plain, [&](Scroll_pop_ups&) { actions += panel ? "too early;" : "gone;"; });
    frames(17);
    close_pop_up();
    // The stack is already empty here, while the panel lives on for 20 more frames. The play
    // button stays off until the action has run on frame 21.
    EXPECT_EQ(current_popup, EMPTY);
    EXPECT_FALSE(Create_Main_Menu::play_button_active);
    frames(20);
    EXPECT_EQ(actions, "");
    EXPECT_TRUE(panel);
    frames();
    EXPECT_EQ(actions, "gone;");
    EXPECT_TRUE(Create_Main_Menu::play_button_active);
    frames(30);
    EXPECT_EQ(actions, "gone;");
}

TEST_F(PopUpStack, ACloseDuringTheOpeningWaitsForTheOpenPanel) {
    const PopUp pop_up = open(SETTINGS_video);
    Ref<Node> panel = &pop_up.panel;
    frames(5);
    // Goes to the animator directly, past the stack. On frame 5 the panel is still opening, so the
    // request is held until it is open; the second request must not make the action run twice.
    pop_up.animator.start_close_transition(CloseAction::next_level);
    pop_up.animator.start_close_transition(CloseAction::next_level);
    frames(12);
    EXPECT_TRUE(pop_up.animator.fully_open());
    frames(40);
    EXPECT_FALSE(panel);
    EXPECT_EQ(actions, "next level;");
}

TEST_F(PopUpStack, TheHistoryKeepsTheEightNewestAndRepeatsTheDeepest) {
    const POPUP_TYPE nine[] = {EDITOR_load_save,         EDITOR_add_level_name,    EDITOR_add_user_name,
                               EDITOR_upload_screenshot, EDITOR_confirm_lv_upload, EDITOR_backgrounds,
                               EDITOR_effects,           EDITOR_canvas_size,       ACHIEVEMENT};
    for (const POPUP_TYPE type : nine) {
        open_pop_up(type);
    }
    // The history holds eight entries, so the ninth opening pushes out the first,
    // EDITOR_load_save. The reversed range stops one short of the end to leave it out.
    EXPECT_EQ(history(), std::vector(std::rbegin(nine), std::rend(nine) - 1));

    set_all_popups_to_empty();
    // Only the five newest entries become EMPTY; the three deepest stay.
    EXPECT_EQ(history(), (std::vector{EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EDITOR_upload_screenshot, EDITOR_add_user_name,
                                      EDITOR_add_level_name}));
    // Each removal moves the entries up by one and repeats the deepest. After seven, the entry
    // from depth 7 has reached the top and fills all eight places.
    for (int pop = 0; pop < 7; ++pop) {
        close_select_current();
    }
    EXPECT_EQ(history(), std::vector(8, EDITOR_add_level_name));
}

// Each entry keeps its own close parameters, so a pop-up over another cannot change what the one below does.
TEST_F(PopUpStack, AnEntryKeepsItsCloseParametersUnderAPopUpThatHasClosed) {
    std::vector<int> tiers_closed;
    set_close_rule(ACHIEVEMENT, {.close = [&tiers_closed](const Closing& closing) {
                       tiers_closed.push_back(closing.close.this_num_3);
                       start_close(closing, CloseAction::plain);
                       // A rule has to take its own entry off the stack; starting the closing
                       // animation alone does not.
                       close_select_current();
                       return true;
                   }});
    open(ACHIEVEMENT, {.this_num_3 = 2, .this_bool_1 = true});
    frames(17);
    // This entry leaves this_num_3 at its default. If the parameters were shared, the rule would
    // later see that value instead of 2.
    open(SETTINGS_video, {.this_type_general = 40});
    frames(17);
    close_pop_up();
    frames(25);
    EXPECT_EQ(current_popup, ACHIEVEMENT);
    close_pop_up();
    EXPECT_EQ(tiers_closed, std::vector{2});
    EXPECT_EQ(current_popup, EMPTY);
}

TEST_F(PopUpStack, ACloseThatATutorialRefusesChangesNothing) {
    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 4;
    const PopUp pop_up = open(EDITOR_load_save);
    // The panel is fully open by now, so the refusal below comes from the tutorial and not from
    // the animation.
    frames(17);
    can_search_with_enter_button = false; // a search has just run
    close_pop_up();
    EXPECT_EQ(current_popup, EDITOR_load_save);
    EXPECT_TRUE(Create_Main_Menu::play_button_active);
    EXPECT_FALSE(pop_up.animator.closing());
    EXPECT_FALSE(can_search_with_enter_button);

    // Closing the save list is the tutorial's step 15, which then moves on.
    TUTORIALS::tutorial_create_index = 15;
    close_pop_up();
    EXPECT_EQ(current_popup, EMPTY);
    EXPECT_TRUE(pop_up.animator.closing());
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 16);
    EXPECT_TRUE(can_search_with_enter_button);
    TUTORIALS::tutorial_active = false;
    TUTORIALS::tutorial_create_index = 0;
}

TEST_F(PopUpStack, OpeningTheTypeOnTopAgainReplacesAnOpeningPanelAndLetsAnOpenOneFinish) {
    Ref<Node> opening = &open(SETTINGS_video).panel;
    // Five frames in, the first panel is still opening, so it is destroyed at once. The second has
    // had 18 frames when the third opens, so it plays its closing animation and runs its action.
    // In both cases the new panel takes over the same entry instead of adding one.
    frames(5);
    Ref<Node> second = &open(SETTINGS_video).panel;
    frames();
    EXPECT_FALSE(opening);
    EXPECT_EQ(history()[1], EMPTY);
    EXPECT_TRUE(entry_at(0).panel);

    frames(17);
    set_close_action(CloseAction::plain, [this](Scroll_pop_ups&) { actions += "closed;"; });
    const PopUp third = open(SETTINGS_video);
    EXPECT_EQ(history()[0], SETTINGS_video);
    EXPECT_EQ(history()[1], EMPTY);
    EXPECT_EQ(entry_at(0).panel.get(), &third.animator);
    frames(40);
    EXPECT_FALSE(second);
    EXPECT_EQ(actions, "closed;");
}

TEST_F(PopUpStack, TappingTheBackFadeOfAClosingPanelLeavesThePopUpBeneath) {
    const PopUp below = open(SETTINGS_video);
    frames(17);
    const PopUp above = open(INSTANT_REPLAY);
    close_on_back_fade(above);
    frames(17);
    // A point near the upper left corner, outside the panel. The second click comes while the
    // upper panel is still animating out, so its fade is still there and must not pass a close on
    // to the pop-up below.
    click({5, 1130});
    EXPECT_EQ(current_popup, SETTINGS_video);
    frames(2);
    click({5, 1130});
    EXPECT_EQ(current_popup, SETTINGS_video);
    EXPECT_FALSE(below.animator.closing());
}

TEST_F(PopUpStack, OneEnterConfirmsOneForm) {
    std::string confirmed;
    set_enter_action(EDITOR_add_level_name, 0, [&] {
        confirmed += "rename;";
        // Changes the form in the middle of the key press. The action for form 1 is now the
        // matching one, and the same press must not run it as well.
        add_level_name_type = 1;
    });
    set_enter_action(EDITOR_add_level_name, 1, [&] { confirmed += "save;"; });
    open_pop_up(EDITOR_add_level_name);
    add_level_name_type = 0;
    return_button_pressed();
    EXPECT_EQ(confirmed, "rename;");
}

TEST_F(PopUpStack, EscapeOnThePausePopUpLeavesTheLevelAndTheResultsLeaveThroughIt) {
    bool background_shown = false;
    int left = 0;
    level_exits = {.pause_background_shown = [&] { return background_shown; },
                   .leave_from_pause = [&] { ++left; },
                   .restart_endurance = {},
                   .exit_results_to_menu = [&] { actions += "menus;"; }};
    // Leaving from the pause removes the INGAME entry beneath it too, so the stack ends empty.
    open_pop_up(INGAME);
    open_pop_up(PAUSE);
    close_pop_up();
    EXPECT_EQ(current_popup, PAUSE) << "its background is still fading in";
    background_shown = true;
    close_pop_up();
    EXPECT_EQ(current_popup, EMPTY);
    EXPECT_EQ(left, 1);

    open_pop_up(INGAME);
    open_pop_up(PAUSE);
    open_pop_up(INGAME);
    open_pop_up(WIN_SCREEN);
    // One close unwinds all four entries: the results reach the menus by way of the pause exit,
    // which raises the count to 2.
    close_pop_up();
    EXPECT_EQ(actions, "menus;");
    EXPECT_EQ(left, 2);
    EXPECT_EQ(current_popup, EMPTY);
    // The hooks refer to local variables, so they must be cleared before the test returns.
    level_exits = {};
}

TEST_F(PopUpStack, ANumberedPanelGoesAtOnceWithItsBackFadeAndLeavesTheHistory) {
    const PopUp pop_up = open(EDITOR_canvas_size);
    Ref<Node> fade = &pop_up.back_fade;
    register_panel(PanelSlot::canvas_size, pop_up.panel);
    // Numbers 10 and 3 belong to other slots and leave this panel alone; 7 is the canvas size
    // slot.
    destroy_pop_up(10);
    destroy_pop_up(3);
    EXPECT_TRUE(fade);
    destroy_pop_up(7);
    EXPECT_FALSE(fade);
    EXPECT_EQ(current_popup, EDITOR_canvas_size);
    // The slot's panel is already gone, and a repeated call has to cope with that.
    destroy_pop_up(7);
}

TEST_F(PopUpStack, ARefusedQuestionEndsByItsType) {
    const struct {
        int type;
        int game_state;
        CloseAction action;
    } cases[] = {{3, 2, CloseAction::next_level},
                 {3, 1, CloseAction::plain},
                 {4, 1, CloseAction::next_level},
                 {6, 2, CloseAction::none},
                 {12, 2, CloseAction::none}};
    for (const auto& [type, game_state, action] : cases) {
        Create_Main_Menu::game_state = game_state;
        const PopUp pop_up = open(QUESTION, {.this_type_general = type});
        close_pop_up();
        EXPECT_EQ(current_popup, QUESTION) << "not open yet";
        frames(17);
        close_pop_up();
        EXPECT_EQ(current_popup, EMPTY);
        // The animator can still be read here because the panel outlives its stack entry by some
        // 20 frames. For type 3 the action depends on the game state: 2 gives next_level, 1 gives
        // plain.
        EXPECT_EQ(pop_up.animator.transition_type(), action) << type;
    }
    Create_Main_Menu::game_state = 1;
}

TEST_F(PopUpStack, APopUpWithoutAPanelOrARuleIsNotClosed) {
    // open_pop_up adds an entry without building a panel, so the rule finds nothing that is open.
    open_pop_up(SETTINGS_video);
    close_pop_up();
    EXPECT_EQ(current_popup, SETTINGS_video);
    open_pop_up(INGAME);
    close_pop_up();
    EXPECT_EQ(current_popup, INGAME);
}

} // namespace
} // namespace zuv
