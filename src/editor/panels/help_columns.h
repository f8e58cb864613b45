#pragma once

/// The help texts beside the palette's slots and the menu's buttons while their panels are open. A column goes when
/// its panel closes, when a stroke paints a kind over another and when the camera moves.
namespace zuv::POP_UP_generic {

/// Each builds its column unless it is there already.
void create_editor_pallette_text();
void create_editor_menu_text();
void destroy_editor_pallette_text();
void destroy_editor_menu_text();

bool editor_pallette_text_exists();
bool editor_menu_text_exists();

} // namespace zuv::POP_UP_generic
