#pragma once

#include "engine/render/picture.h"

/// The rings round the creator and competition tiles, filled clockwise from twelve o'clock.
namespace zuv::progress_rings {

inline constexpr int creator_parts = 6;
inline constexpr int endurance_parts = 9;

/// `sixths` of one unbroken ring, 1 to 6; the full one is also the tile itself.
const Picture& creator_circle(int sixths);
/// The first `segments` of the endurance run's nine separate segments, 1 to 9.
const Picture& endurance_seg(int segments);

} // namespace zuv::progress_rings
