#pragma once

#include "core/status/open_menu.h"

/// Which page each paddle of the explore and competition wheels shows. Each map leaves its answer in
/// `current_menu_sub`, and a paddle outside its wheel yields `EMPTY`.
namespace zuv::MENUS {

CURRENT_SUB get_sub_menu_explore(int current_paddle);
CURRENT_SUB get_sub_menu_focus(int current_paddle);
/// The explore paddle that shows that page, 0 when none of the first fourteen does.
int get_explore_menu_paddle_num(CURRENT_SUB explore_sub_menu_name);

} // namespace zuv::MENUS
