#pragma once

#include "core/level/level.h"
#include "levels/level_sets.h"

#include <string>
#include <vector>

namespace zuv {

/// Broken rules, each in a few words.
using Faults = std::vector<std::string>;

/// What is wrong with a level's cells and theme, and with how it plays when nobody taps.
Faults layout_faults(const Level& level, Slot slot);
/// What is wrong with its stored solutions, its targets and its daily options.
Faults solution_faults(const Level& level, Slot slot);

} // namespace zuv
