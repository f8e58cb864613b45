#pragma once

#include "engine/render/picture.h"

namespace zuv {

/// The game camera's overlay: clear in the middle, and softly darker towards the corners.
Picture vignette();

} // namespace zuv
