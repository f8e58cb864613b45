#pragma once

#include "engine/scene/node.h"

/// The competition pages are laid out in units about three hundred across, as the people pages are, and drawn
/// larger on the canvas.
namespace zuv::Create_Buttons {

/// Where the leaderboards stand below the page's centre, in page units: their countdown on top and start below.
inline constexpr float board_shift = -75;

/// A point `shift` page units below the centre of `this_parent`, under which a page is built in page units.
Node& page_in_units(Node& this_parent, float shift = 0);

} // namespace zuv::Create_Buttons
