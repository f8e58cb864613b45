#pragma once

namespace zuv {

/// Defines `scene_names::game`: the disc, the player, the camera and their managers, with the music and the effects.
void define_game_scene();
/// The main menu, where a run starts behind the intro.
void define_menu_scene();
/// The screen of the newly uploaded levels.
void define_new_uploads_scene();

} // namespace zuv
