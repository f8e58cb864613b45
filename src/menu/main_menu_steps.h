#pragma once

#include "engine/widgets/rect.h"

/// What the title wheel, the sub-menu's pages and the entry of a wedge share.
namespace zuv::main_menu_steps {

/// The daily challenge's wedge, which opens today's level rather than a sub-menu.
inline constexpr int daily_wedge = 7;

/// A place on the bottom edge's middle, `height` above it.
Rect& bottom_anchor(Node& parent, float height);

void set_background_drone_volume(int decibels);

} // namespace zuv::main_menu_steps
