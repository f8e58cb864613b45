#include "menu/menu_drag.h"

#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "menu/menu_steps.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/intro.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;

/// Whether the wheel may follow a drag now: nothing else holds the menu and the camera rests on a wheel.
bool wheel_may_turn() {
    const int layer = Create_Main_Menu::current_menu_zoom_layer;
    return Menu_drag_to_rotate::can_swipe && Create_Main_Menu::play_button_active &&
           Create_Main_Menu::game_state != 2 && !Transition_Manager::TRANSITIONING && !Transition_Manager::auto_nav &&
           !INTRO_SEQUENCE_CONTROLLER::holds_input() && !Menu_drag_to_rotate::menu_held() &&
           (layer == 1 || layer == 2) && layer == Create_Main_Menu::target_menu_zoom_layer &&
           POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY;
}

} // namespace

bool Menu_drag_to_rotate::menu_held() {
    return TUTORIALS::tutorial_active || (hands.busy_indicator_shown && hands.busy_indicator_shown());
}

void Menu_drag_to_rotate::on_frame() {
    const Input& pointer = input();
    if (!pointer.held(MouseButton::left) && !pointer.released(MouseButton::left)) {
        // The release frame counts as the first with the pointer up; presses are taken again from the third.
        if (++timer_since_last_swipe_ >= 2) {
            swiping = false;
        }
        pressing_ = false;
        swipe_angle = 0;
        return;
    }
    if (pointer.pressed(MouseButton::left)) {
        timer_since_last_swipe_ = 0;
        pressing_ = wheel_may_turn();
        start_pressed_x_ = current_pressed_x_ = pointer.mouse_position().x;
    }
    // With two fingers down the offset keeps its last value until the release.
    if (pressing_ && pointer.touches().size() <= 1) {
        current_pressed_x_ = pointer.mouse_position().x;
    }
    const float delta_x = start_pressed_x_ - current_pressed_x_;
    if (pressing_ && std::abs(delta_x) > swiping_threshold) {
        swiping = true;
    }
    const bool title = Create_Main_Menu::menu_type == MenuType::title;
    const auto height = static_cast<float>(std::max(platform().screen_size().y, 1));
    swipe_angle = pressing_ && wheel_may_turn() ? delta_x / height * 2 * (title ? title_degrees : sub_menu_degrees) : 0;
    if (!pointer.released(MouseButton::left)) {
        return;
    }
    // The create wheel has one page: it follows the finger but never steps.
    if (pressing_ && Create_Main_Menu::menu_type != MenuType::create &&
        std::abs(swipe_angle) > drag_dist_before_change_menu) {
        // The selection is about to change: nothing is at rest until the wheels arrive.
        Rotate_main_menus::current_main_menu_index = -1;
        Rotate_main_menus::current_sub_menu_index = -1;
        if (swipe_angle < 0) {
            Create_Main_Menu::rotate_menu_left();
        } else if (swipe_angle > drag_dist_before_change_menu) {
            Create_Main_Menu::rotate_menu_right();
        }
    }
    pressing_ = false;
    swipe_angle = 0;
}

} // namespace zuv
