#pragma once

#include "core/level/level.h"

#include <span>
#include <string>

namespace zuv {

/// Paints one stroke of a design, such as `12@3 ##J# x4`: a place, a pattern and any repeats (docs/levels.md).
/// `group_repeats` are those of the group that it stands in. Throws what is wrong with it.
void paint_stroke(Level& level, std::span<const std::string> words, std::span<const std::string> group_repeats);

/// Turns all cells clockwise by whole columns.
void turn_level(Level& level, int columns);

} // namespace zuv
