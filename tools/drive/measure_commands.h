#pragma once

#include "drive/request.h"

/// The commands that measure what the game costs.
namespace zuv::drive {

void draw_picture(Request& request);

} // namespace zuv::drive
