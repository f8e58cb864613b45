#pragma once

#include "core/level/level.h"
#include "engine/render/bitmap.h"

#include <string>

namespace zuv {

/// Draws a level into a square of the picture, under a title. Every kind has the same colour in all levels. The path
/// of the taps solution is a line, pink where the player is below the centre, with a dot at each tap.
void draw_disc_picture(Bitmap& picture, IVec2 corner, int side, const Level& level, const std::string& title);

} // namespace zuv
