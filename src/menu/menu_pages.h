#pragma once

#include "core/status/open_menu.h"
#include "engine/math/colour.h"
#include "engine/scene/node.h"

#include <string>

namespace zuv {

/// The pages of the sub-menu wheels, by menu type.
namespace menu_pages {

/// How many pages the sub-menu of that type turns through.
int page_count(Create_Main_Menu::MenuType type);
/// The name of a page, under it.
std::string page_title(Create_Main_Menu::MenuType type, int page);
/// Fills `page`, a rectangle over the whole canvas, with the contents of that page, under the menu's name; a
/// neighbouring page, beside the selected one, stands under its own name instead.
void build_page(Node& page, Create_Main_Menu::MenuType type, int index, bool neighbour = false);
/// The colour of the wedge that opens that type.
Colour menu_colour(Create_Main_Menu::MenuType type);

} // namespace menu_pages

} // namespace zuv
