#pragma once

#include "engine/widgets/button.h"

/// The back control of the scene-built menu screens, the select carousels and the settings, shop and profile
/// screens alike: a chevron on a round face in the top left corner, so that the way back looks and sits the same.
namespace zuv {

/// On a page of a 640 x 1136 canvas; the caller gives it its action.
Button& add_back_control(Node& page);

} // namespace zuv
