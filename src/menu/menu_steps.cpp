#include "menu/menu_steps.h"

#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "menu/menu_drag.h"
#include "menu/wheel_turn.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/intro.h"

namespace zuv::Create_Main_Menu {
namespace {

constexpr int explore_wedge = 1;
constexpr int competitions_wedge = 5;

void step(int by) {
    if (menu_type == MenuType::title) {
        index_to_rotate_to = wheel_turn::stepped(index_to_rotate_to, by, number_segments);
        return;
    }
    int& page = Rotate_main_menus::sub_menu_index.at(static_cast<std::size_t>(menu_type));
    page = wheel_turn::stepped(page, by, number_of_menus);
}

/// Nothing holds the menu back: no drag has just ended, no tutorial, intro or pop-up stands over it.
bool menu_free() {
    return play_button_active && !Menu_drag_to_rotate::swiping && !Menu_drag_to_rotate::menu_held() &&
           !INTRO_SEQUENCE_CONTROLLER::holds_input() &&
           POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY;
}

bool takes_presses() {
    return menu_free() && !Transition_Manager::TRANSITIONING && menu_type == MenuType::title &&
           current_menu_zoom_layer == 1;
}

} // namespace

void rotate_menu_left() {
    step(-1);
}

void rotate_menu_right() {
    step(1);
}

WedgePress wedge_press(int wedge) {
    if (!takes_presses() || wedge < 0 || wedge >= number_segments) {
        return WedgePress::ignored;
    }
    // The lists of these two are fetched first, so they do not wait for a second press.
    if (wedge == index_to_rotate_to || wedge == explore_wedge || wedge == competitions_wedge) {
        index_to_rotate_to = wedge;
        return WedgePress::enters;
    }
    index_to_rotate_to = wedge;
    return WedgePress::turns;
}

bool back_press() {
    constexpr int sub_menu_layer = 2;
    return menu_free() && menu_type != MenuType::title && current_menu_zoom_layer == sub_menu_layer &&
           target_menu_zoom_layer == sub_menu_layer;
}

} // namespace zuv::Create_Main_Menu

namespace zuv::wedge_buttons_controller {

void set_menu_index(int index) {
    this_wedge_index = index;
}

} // namespace zuv::wedge_buttons_controller
