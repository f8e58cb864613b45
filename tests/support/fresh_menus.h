#pragma once

#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "menu/menu_drag.h"
#include "menu/menu_steps.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/intro.h"

namespace zuv {

/// The menus' state that outlives a game in this process, put back as a first run finds it, so that a game started
/// after another (one that was left in a level, say) starts on the title wheel's first state. Made before the game.
struct FreshMenus {
    FreshMenus() {
        INTRO_SEQUENCE_CONTROLLER::reset();
        Transition_Manager::reset();
        namespace menu = Create_Main_Menu;
        menu::menu_type = menu::MenuType::title;
        menu::game_state = 1;
        menu::target_menu_zoom_layer = 0;
        menu::current_menu_zoom_layer = 0;
        menu::index_to_rotate_to = 0;
        menu::play_button_active = true;
        menu::number_of_menus = 0;
        Rotate_main_menus::current_main_menu_index = 0;
        Rotate_main_menus::current_sub_menu_index = 0;
        Rotate_main_menus::sub_menu_index = {};
        MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
        wedge_buttons_controller::this_wedge_index = -1;
        POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
        Menu_drag_to_rotate::swipe_angle = 0;
        Menu_drag_to_rotate::swiping = false;
        Menu_drag_to_rotate::can_swipe = true;
    }
};

} // namespace zuv
