#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/node.h"

/// Fills the page of a sub-menu wheel's paddle with what that page holds, in one frame.
namespace zuv::page_builder {

/// Where the pages stand on the canvas: between the menu's name above and the page's name and dots below.
inline constexpr float page_centre_y = 60;
/// The menu's name over a page, down from the top edge: clear of the balances and the header in the corners, which a
/// narrow portrait screen brings close to it.
inline constexpr float page_title_below_top = 130;

/// Builds the page `sub`, paddle `index` of the open menu, into `content`, a point at the page's centre.
void fill_page(Node& content, Create_Main_Menu::MenuType type, MENUS::CURRENT_SUB sub, int index);

} // namespace zuv::page_builder
