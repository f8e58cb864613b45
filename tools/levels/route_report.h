#pragma once

#include "core/level/level.h"
#include "levels/level_sets.h"
#include "levels/solver/leeway.h"

#include <string>

namespace zuv {

/// A solved level in one line: its times, taps, leeway and difficulty, and the kinds that its route depends on.
std::string summary_of(const Level& level, const LevelSet& set);

/// A play in one line: each tap with its leeway, each landing, turn and special cell, and the end.
std::string route_of(const Level& level, const Taps& taps);

/// The disc unrolled as text, outermost ring first, with the path of a play on it.
std::string map_of(const Level& level, const Taps& taps);

} // namespace zuv
