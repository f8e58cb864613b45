#pragma once

#include "drive/request.h"

/// The commands that see and hear the game.
namespace zuv::drive {

void look(Request& request);
void save_picture(Request& request);
void save_sound(Request& request);

} // namespace zuv::drive
