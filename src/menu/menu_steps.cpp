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

bool takes_presses() {
    return play_button_active && !Menu_drag_to_rotate::swiping && !Menu_drag_to_rotate::menu_held() &&
           !Transition_Manager::TRANSITIONING && !INTRO_SEQUENCE_CONTROLLER::holds_input() &&
           menu_type == MenuType::title && current_menu_zoom_layer == 1 &&
           POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY;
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

} // namespace zuv::Create_Main_Menu

namespace zuv::wedge_buttons_controller {

void set_menu_index(int index) {
    this_wedge_index = index;
}

} // namespace zuv::wedge_buttons_controller
