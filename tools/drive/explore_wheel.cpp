#include "drive/explore_wheel.h"

#include "core/status/open_menu.h"
#include "ui/screens/transitions.h"

#include <stdexcept>

namespace zuv::drive {

bool explore_wedge_waits() {
    using Create_Main_Menu::MenuType;
    if (Create_Main_Menu::menu_type != MenuType::title) {
        return false;
    }
    // Only a pressed wedge knows where the title goes; moving on without one would open no menu at all.
    const Transition_Manager* transitions = Transition_Manager::find();
    if (!transitions || transitions->menu_to_go_to() != static_cast<int>(MenuType::explore)) {
        throw std::runtime_error("the explore wheel is not open: press explore first");
    }
    return true;
}

void open_waiting_explore_wheel() {
    if (Transition_Manager* transitions = Transition_Manager::find()) {
        transitions->go_to_menu_from_title();
    }
}

} // namespace zuv::drive
