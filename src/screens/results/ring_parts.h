#pragma once

#include "engine/math/colour.h"
#include "engine/render/picture.h"
#include "engine/widgets/image.h"

namespace zuv {

/// The rings of the daily challenge and the competition runs: one part for each day or level, from twelve o'clock
/// clockwise.
namespace ring_parts {

/// The ring's thickness, as a share of its radius.
inline constexpr float thickness = 0.16F;

/// The first of `parts` equal parts of the ring, with a little room on either side.
Picture first_part(int parts);
/// Part `index` of `parts` under the ring, which has the ring's size.
Image& add_part(Node& ring, int parts, int index, Colour colour, float size);

} // namespace ring_parts
} // namespace zuv
