#pragma once

namespace zuv {

/// The settings, shop and profile screens of the scene-built menu, each a scene of its own.
void define_scene_menu_scenes();

} // namespace zuv
