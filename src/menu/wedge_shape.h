#pragma once

#include "engine/render/picture.h"

namespace zuv {

/// One sector of a wheel of `count` sectors, from a hub to the rim, with a gap to its neighbours. Its box is as wide
/// as the sector at the rim and as high as the radius; the hub lies at the middle of its bottom edge.
Picture wedge_shape(int count, float hub_share);

} // namespace zuv
