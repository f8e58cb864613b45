#pragma once

#include "core/status/open_menu.h"

#include <span>

/// Which page each paddle of the explore, shop, options and competition wheels shows. Each map leaves its answer in
/// `current_menu_sub`, and a paddle outside its wheel yields `EMPTY`.
namespace zuv::MENUS {

CURRENT_SUB get_sub_menu_explore(int current_paddle);
CURRENT_SUB get_sub_menu_focus(int current_paddle);
/// The shop's pages go by the edition: the desktop edition sells no bits and has no card of itself.
CURRENT_SUB get_sub_menu_shop(int current_paddle);
CURRENT_SUB get_sub_menu_options(int current_paddle);
/// The pages that the shop and options wheels show, in wheel order; the reset page only in testing builds.
std::span<const CURRENT_SUB> shop_pages();
std::span<const CURRENT_SUB> options_pages();
/// The page that paddle `paddle` of that menu shows, left in `current_menu_sub`. The wheels without a map (play,
/// achievements, create) answer `EMPTY` and leave it alone.
CURRENT_SUB page_of(Create_Main_Menu::MenuType type, int paddle);
/// The explore paddle that shows that page, 0 when none of the first fourteen does.
int get_explore_menu_paddle_num(CURRENT_SUB explore_sub_menu_name);

} // namespace zuv::MENUS
