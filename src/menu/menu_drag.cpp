#include "menu/menu_drag.h"

#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "menu/menu_steps.h"
#include "ui/screens/transitions.h"

#include <cmath>

namespace zuv {
namespace {

bool wheel_may_turn() {
    const int layer = Create_Main_Menu::current_menu_zoom_layer;
    return Menu_drag_to_rotate::can_swipe && Create_Main_Menu::play_button_active &&
           !Transition_Manager::TRANSITIONING && (layer == 1 || layer == 2) &&
           layer == Create_Main_Menu::target_menu_zoom_layer &&
           POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY;
}

} // namespace

void Menu_drag_to_rotate::on_frame() {
    const Input& pointer = input();
    if (pointer.pressed(MouseButton::left)) {
        dragging_ = wheel_may_turn();
        stepped_ = false;
        swiping = false;
        start_ = pointer.mouse_position();
    }
    if (!pointer.held(MouseButton::left)) {
        dragging_ = false;
        return;
    }
    if (!dragging_ || stepped_) {
        return;
    }
    const float sideways = pointer.mouse_position().x - start_.x;
    const auto width = static_cast<float>(platform().screen_size().x);
    if (std::abs(sideways) < step_share * width) {
        return;
    }
    stepped_ = true;
    swiping = true;
    // The wheel follows the finger: a drag to the right brings the place on the left.
    if (sideways > 0) {
        Create_Main_Menu::rotate_menu_left();
    } else {
        Create_Main_Menu::rotate_menu_right();
    }
}

} // namespace zuv
