#pragma once

#include "drive/request.h"

/// The settings, shop and profile screens of the scene-built menu, which the world select leads to.
namespace zuv::drive {

void open_scene_menu_screen(Request& request);

} // namespace zuv::drive
