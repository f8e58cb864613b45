#pragma once

#include "core/level/level.h"
#include "levels/level_sets.h"
#include "levels/proof/level_faults.h"

#include <span>

namespace zuv {

/// What is wrong with a set as a whole. The levels are its first ones, in order, each without faults of its own.
Faults set_faults(const LevelSet& set, std::span<const Level> levels);

} // namespace zuv
