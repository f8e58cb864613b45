/*
 * Presses Escape through the engine's input and records in a string which hook the back key
 * reached. What a press means depends on the menu layer, the pop-up on top, the tutorial flags and
 * the network, all held in statics that the fixture sets to a state where presses are heard. An
 * empty record means that no hook ran: the press was ignored, or it started a menu transition,
 * which the tests check separately.
 */
#include "core/status/open_menu.h"
#include "engine/scene/world.h"
#include "engine/widgets/rect.h"
#include "state/store/account.h"
#include "state/store/settings.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/screens/back_key.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;

class BackKey : public testing::Test, public TestEngine {
protected:
    BackKey() {
        POP_UP_generic::reset_stack();
        Transition_Manager::reset();
        // These three values let a press through; the tests below take some of them away one at a
        // time to see it ignored.
        SaveDataManager::first_time_played = 1;
        Create_Main_Menu::play_button_active = true;
        Create_Main_Menu::current_menu_zoom_layer = 1;
        android_back_button_controller::hands = {
            .network_busy = [this] { return busy; },
            .logged_out_restart = {},
            .ask_to_quit = [this] { done += "quit?;"; },
            .pause_back_pressed = [this] { done += "pause;"; },
        };
        // The tests write current_popup directly and build no panel, so this rule must not ask for
        // an open one.
        POP_UP_generic::set_close_rule(POPUP_TYPE::SETTINGS_video, {.needs_open_panel = false, .close = [this](auto&) {
                                                                        done += "close;";
                                                                        return true;
                                                                    }});
    }
    ~BackKey() override {
        POP_UP_generic::reset_stack();
        Transition_Manager::reset();
        // The hooks capture this fixture, so they are emptied before it goes away.
        android_back_button_controller::hands = {};
    }

    // Sets all three flags on each call, so exactly one is true for layers 1 to 3.
    void on_layer(int layer) {
        Transition_Manager::MENU_LEVEL_GLOBAL_1 = layer == 1;
        Transition_Manager::MENU_LEVEL_GLOBAL_2 = layer == 2;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = layer == 3;
    }

    /// A press of Escape, through the game's input.
    std::string press_back() {
        // Cleared first, so that the result holds the effect of this press alone.
        done.clear();
        key(Key::escape);
        return done;
    }

    android_back_button_controller& controller = scene.add_child().add<android_back_button_controller>();
    std::string done;
    bool busy = false;
};

TEST_F(BackKey, EachPlaceHasItsMeaning) {
    const struct {
        int layer;
        POPUP_TYPE popup;
        std::string expected;
    } cases[] = {
        {1, POPUP_TYPE::EMPTY, "quit?;"},          {1, POPUP_TYPE::SETTINGS_video, "close;"},
        {2, POPUP_TYPE::SETTINGS_video, "close;"}, {3, POPUP_TYPE::INGAME, "pause;"},
        {3, POPUP_TYPE::SETTINGS_video, "close;"},
    };
    for (const auto& [layer, popup, expected] : cases) {
        on_layer(layer);
        POP_UP_generic::current_popup = popup;
        EXPECT_EQ(press_back(), expected) << "layer " << layer;
    }
}

TEST_F(BackKey, OnASubMenuGoesBackToTheTitleAndHidesTheLikesAndDeltas) {
    // The way back to the title is a menu transition, so the scene needs the component that runs
    // it.
    scene.add_child().add<Transition_Manager>();
    Node& likes = add_rect(scene).node();
    Node& deltas = add_rect(scene).node();
    auto& counters = scene.add_child().add<currency_alpha>(add_rect(scene).node(), likes, deltas);
    counters.show_currency_likes(1);
    counters.show_currency_deltas();
    frames(10);
    // Both counters must be visible first, or finding them hidden later would prove nothing.
    ASSERT_TRUE(likes.active() && deltas.active());

    on_layer(2);
    Create_Main_Menu::target_menu_zoom_layer = 2;
    EXPECT_EQ(press_back(), "");
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 1);
    EXPECT_TRUE(Transition_Manager::TRANSITIONING_OUT);
    frames(10);
    EXPECT_FALSE(likes.active());
    EXPECT_FALSE(deltas.active());

    // Not before the menu camera has reached the wheels.
    Create_Main_Menu::current_menu_zoom_layer = 0;
    // The current layer is 0 while the target is 2, so the camera is still on its way and the
    // press must leave the target as it is.
    Create_Main_Menu::target_menu_zoom_layer = 2;
    EXPECT_EQ(press_back(), "");
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 2);
}

TEST_F(BackKey, WaitsForTheNetworkThePrivacyAcceptanceAndTutorials) {
    on_layer(1);
    busy = true;
    EXPECT_EQ(press_back(), "");
    busy = false;

    SaveDataManager::first_time_played = 0;
    // The pop-up has a close rule that would record "close;", so the empty result shows that the
    // missing acceptance comes before the pop-up.
    POP_UP_generic::current_popup = POPUP_TYPE::SETTINGS_video;
    EXPECT_EQ(press_back(), "");
    POP_UP_generic::current_popup = POPUP_TYPE::EMPTY;
    EXPECT_EQ(press_back(), "");
    SaveDataManager::first_time_played = 1;

    TUTORIALS::tutorial_active = true;
    EXPECT_EQ(press_back(), "");
    // A running tutorial blocks the key in the menus but not the pause inside a level. The taps
    // solution tutorial blocks that as well, unless it is on the card that asks for it.
    on_layer(3);
    POP_UP_generic::current_popup = POPUP_TYPE::INGAME;
    EXPECT_EQ(press_back(), "pause;");
    TUTORIALS::tutorial_taps_solution_active = true;
    EXPECT_EQ(press_back(), "");
    TUTORIALS::tutorial_active = false;
    TUTORIALS::tutorial_taps_solution_active = false;
}

TEST_F(BackKey, WaitsForTheFirstScene) {
    on_layer(1);
    // The fixture's own controller goes with the scene, so a second one is placed in the
    // persistent layer to receive the press.
    world().persistent().add_child().add<android_back_button_controller>();
    scene.destroy();
    frames(1);
    EXPECT_EQ(press_back(), "");
}

TEST_F(BackKey, IsThePauseThatTheTapsSolutionTutorialAsksForOnTheDesktop) {
    on_layer(3);
    POP_UP_generic::current_popup = POPUP_TYPE::INGAME;
    TUTORIALS::tutorial_taps_solution_active = true;
    const struct {
        bool desktop;
        int index;
        std::string expected;
    } cases[] = {{true, 1, "pause;"}, {true, 2, ""}, {false, 1, ""}};
    // Only the desktop on card 1 lets the press through; a different card or a different platform
    // is enough to block it.
    for (const auto& [desktop, index, expected] : cases) {
        SaveDataManager::STEAM_VERSION = desktop;
        TUTORIALS::tutorial_taps_solution_index = index;
        EXPECT_EQ(press_back(), expected) << "desktop " << desktop << ", card " << index;
    }
    SaveDataManager::STEAM_VERSION = false;
    TUTORIALS::tutorial_taps_solution_index = 0;
    TUTORIALS::tutorial_taps_solution_active = false;
}

} // namespace
} // namespace zuv
