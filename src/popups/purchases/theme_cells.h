#pragma once

#include "engine/render/picture.h"

/// The drawn pictures of a theme's cells in its preview on the purchase pop-up: a ring segment and the centre disc,
/// in the theme's way of drawing them.
namespace zuv::POP_UP_generic {

/// How a theme draws its cells: most fill them, a few outline them, blur them or break them into blocks.
enum class CellStyle { filled, glowing, outlined, pixelated };

Picture ring_segment(CellStyle style = CellStyle::filled);
Picture disc(CellStyle style);
CellStyle cell_style(int theme);

/// The theme that shows symbols in place of its cells.
constexpr int symbols_theme = 56;

} // namespace zuv::POP_UP_generic
