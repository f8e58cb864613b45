#pragma once

/// The close rules that need nothing beyond the toolkit. Features add the rules of their own types.
namespace zuv::POP_UP_generic {

void fill_standard_close_rules();

/// The close actions that the toolkit carries out itself: the menu moves and the game view's fade.
void fill_standard_close_actions();

/// Navigates the menus to a wedge of the title wheel and a page of its sub-menu (-1 for none).
void go_to_new_menu(int menu_to_go_to, int page_to_go_to);
/// The create menu, from anywhere.
void go_to_create_from_anywhere();

} // namespace zuv::POP_UP_generic
