#include "ui/screens/back_key.h"

#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/unconnected.h"
#include "state/store/account.h"
#include "state/store/settings.h"
#include "ui/popups/stack.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;

bool asks(const std::function<bool()>& question) {
    return question && question();
}

bool no_pop_up() {
    return POP_UP_generic::current_popup == POPUP_TYPE::EMPTY || POP_UP_generic::current_popup == POPUP_TYPE::INGAME;
}

void pause_or_resume() {
    if (android_back_button_controller::hands.pause_back_pressed) {
        android_back_button_controller::hands.pause_back_pressed();
    }
}

} // namespace

void android_back_button_controller::on_frame() {
    if (input().pressed(Key::escape)) {
        android_back_pressed();
    }
}

void android_back_button_controller::retun_to_main_menu() {
    if (Transition_Manager* transitions = Transition_Manager::find()) {
        transitions->transition_started(Transition_Manager::to_title);
    }
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->hide_currency_likes();
        counters->hide_currency_deltas();
    }
}

void android_back_button_controller::QUIT_GAME() {
    engine().quit();
    spdlog::info("QUIT GAME");
}

void android_back_button_controller::android_back_pressed() {
    // Every way in passes here: Escape, the desktop's down arrow and the debug overlay. Before the first scene is
    // built there is nothing to go back from, and a question opened then would outlive every scene.
    if (world().scenes().size() < 2 || asks(hands.network_busy) || asks(hands.logged_out_restart)) {
        return;
    }
    const bool accepted = SaveDataManager::first_time_played == 1;
    if (!TUTORIALS::tutorial_active) {
        if (!no_pop_up() && Create_Main_Menu::play_button_active) {
            if (accepted) {
                POP_UP_generic::close_pop_up();
            }
            return;
        }
        if (Transition_Manager::MENU_LEVEL_GLOBAL_1 && POP_UP_generic::current_popup == POPUP_TYPE::EMPTY && accepted) {
            if (hands.ask_to_quit) {
                hands.ask_to_quit();
            } else {
                nothing_connected("ask whether to quit the game");
            }
        }
        if (Transition_Manager::MENU_LEVEL_GLOBAL_2 && POP_UP_generic::current_popup == POPUP_TYPE::EMPTY &&
            Create_Main_Menu::current_menu_zoom_layer >= 1) {
            retun_to_main_menu();
        }
    }
    // The desktop edition has no pause button: there the back key is the pause that the taps-solution tutorial's
    // first card asks for, and the level cannot start until it comes.
    const bool tutorial_asks_for_pause = TUTORIALS::tutorial_taps_solution_active &&
                                         TUTORIALS::tutorial_taps_solution_index == 1 && SaveDataManager::STEAM_VERSION;
    if (Transition_Manager::MENU_LEVEL_GLOBAL_3 &&
        (!TUTORIALS::tutorial_taps_solution_active || tutorial_asks_for_pause) && no_pop_up() &&
        !GameManager::level_complete) {
        pause_or_resume();
    }
    if (GlobalSettings::VIDEO_RECORDING && POP_UP_generic::current_popup == POPUP_TYPE::INGAME) {
        pause_or_resume();
    }
}

} // namespace zuv
