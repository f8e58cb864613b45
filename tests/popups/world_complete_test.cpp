/*
 * Opens pop-ups on a test engine and checks what closing them leaves behind. The fixture resets
 * the shared pop-up stack, fills the close rules and registers a counter as the next-level action,
 * so a test can tell how often that action ran. Each test then opens a notification, runs 17
 * frames so that it can be closed, closes it and reads the shared state.
 */
#include "core/status/open_menu.h"
#include "engine/widgets/canvas.h"
#include "popups/messages/notifications.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/currencies.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/transitions.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class WorldComplete : public testing::Test, public TestEngine {
protected:
    WorldComplete() {
        SaveDataManager::start_up();
        reset_stack();
        fill_standard_close_rules();
        fill_notification_close_rule();
        RemoteVariables::WORLD_COMPLETE_REWARD = 25;
        set_close_action(CloseAction::next_level, [this](Scroll_pop_ups&) { next_levels += 1; });
    }
    ~WorldComplete() override { reset_stack(); }

    int next_levels = 0;
};

TEST_F(WorldComplete, PaysTwiceTheRewardOnceAndInALevelOpensTheNextOne) {
    for (const int game_state : {1, 2}) {
        Create_Main_Menu::game_state = game_state;
        open_pop_up(POPUP_TYPE::INGAME);
        const int bits = SaveDataManager::GetCurrencyCollected();
        show_world_complete();
        // Closing in the same frame as the opening must change nothing; the 17 frames below give
        // the panel time to open.
        close_pop_up();
        EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION) << "closed before it was open";
        frames(17);
        ASSERT_TRUE(press("ok"));
        close_pop_up();
        // Twice the fixture's reward: 2 x 25 = 50.
        EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + 50);
        EXPECT_EQ(current_popup, game_state == 2 ? POPUP_TYPE::EMPTY : POPUP_TYPE::INGAME);
        frames(30);
        // The counter is not cleared between passes, so state 1 has to run first and leave it at
        // 0.
        EXPECT_EQ(next_levels, game_state == 2 ? 1 : 0);
        reset_stack();
        fill_notification_close_rule();
    }
    Create_Main_Menu::game_state = 1;
}

TEST_F(WorldComplete, AMessageOfTheSubMenuReturnsToItWhenItCloses) {
    scene.add_child().add<Transition_Manager>();
    Transition_Manager::reset();
    // Starts at 1 so that the 2 expected below can only come from the close.
    Create_Main_Menu::target_menu_zoom_layer = 1;
    open_panel(POPUP_TYPE::NOTIFICATION, PanelTemplate::notification, scene.add_child());
    set_up_close_popup(static_cast<int>(Message::return_to_sub_menu), 0, 0, false);
    frames(17);
    close_pop_up();
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 2);
    EXPECT_TRUE(Transition_Manager::TRANSITIONING_OUT);
    Transition_Manager::reset();
}

} // namespace
} // namespace zuv
