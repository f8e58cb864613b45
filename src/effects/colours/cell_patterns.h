#pragma once

#include "core/level/cell.h"
#include "engine/math/colour.h"
#include "engine/render/bitmap.h"

namespace zuv {

/// The texture that tells a kind of cell from the others when all have one colour. It spans one wedge.
Bitmap cell_pattern(CELL_ID kind, Colour ink, Colour paper);

} // namespace zuv
