#include "core/status/open_menu.h"
#include "state/store/account.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/screens/back_key.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;

class BackKey : public testing::Test, public TestEngine {
protected:
    BackKey() {
        POP_UP_generic::reset_stack();
        Transition_Manager::reset();
        SaveDataManager::first_time_played = 1;
        Create_Main_Menu::play_button_active = true;
        Create_Main_Menu::current_menu_zoom_layer = 1;
        android_back_button_controller::hands = {
            .network_busy = [this] { return busy; },
            .logged_out_restart = {},
            .ask_to_quit = [this] { done += "quit?;"; },
            .retun_to_main_menu = [this] { done += "title;"; },
            .pause_back_pressed = [this] { done += "pause;"; },
        };
        POP_UP_generic::set_close_rule(POPUP_TYPE::SETTINGS_video, {.needs_open_panel = false, .close = [this](auto&) {
                                                                        done += "close;";
                                                                        return true;
                                                                    }});
    }
    ~BackKey() override {
        POP_UP_generic::reset_stack();
        Transition_Manager::reset();
        android_back_button_controller::hands = {};
    }

    void on_layer(int layer) {
        Transition_Manager::MENU_LEVEL_GLOBAL_1 = layer == 1;
        Transition_Manager::MENU_LEVEL_GLOBAL_2 = layer == 2;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = layer == 3;
    }

    /// A press of Escape, through the game's input.
    std::string press_back() {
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
        {1, POPUP_TYPE::EMPTY, "quit?;"},  {1, POPUP_TYPE::SETTINGS_video, "close;"},
        {2, POPUP_TYPE::EMPTY, "title;"},  {2, POPUP_TYPE::SETTINGS_video, "close;"},
        {3, POPUP_TYPE::INGAME, "pause;"}, {3, POPUP_TYPE::SETTINGS_video, "close;"},
    };
    for (const auto& [layer, popup, expected] : cases) {
        on_layer(layer);
        POP_UP_generic::current_popup = popup;
        EXPECT_EQ(press_back(), expected) << "layer " << layer;
    }
}

TEST_F(BackKey, WaitsForTheNetworkThePrivacyAcceptanceAndTutorials) {
    on_layer(1);
    busy = true;
    EXPECT_EQ(press_back(), "");
    busy = false;

    SaveDataManager::first_time_played = 0;
    POP_UP_generic::current_popup = POPUP_TYPE::SETTINGS_video;
    EXPECT_EQ(press_back(), "");
    POP_UP_generic::current_popup = POPUP_TYPE::EMPTY;
    EXPECT_EQ(press_back(), "");
    SaveDataManager::first_time_played = 1;

    TUTORIALS::tutorial_active = true;
    EXPECT_EQ(press_back(), "");
    on_layer(3);
    POP_UP_generic::current_popup = POPUP_TYPE::INGAME;
    EXPECT_EQ(press_back(), "pause;");
    TUTORIALS::tutorial_taps_solution_active = true;
    EXPECT_EQ(press_back(), "");
    TUTORIALS::tutorial_active = false;
    TUTORIALS::tutorial_taps_solution_active = false;
}

} // namespace
} // namespace zuv
