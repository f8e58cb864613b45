#pragma once

#include "core/level/level.h"
#include "levels/solver/leeway.h"

#include <vector>

namespace zuv {

Taps stored_taps(const Level& level, SolutionKind kind);

/// The leeway of each tap of a solution, counted up to a length at which it no longer matters.
std::vector<int> leeways_of(const Replay& solution);

/// How hard a solution is to play: about 2 for one easy tap, 15 for a fair level and over 50 for a very hard one.
/// Every tap adds to it, a tight one much more, and so do the length and any death cells.
int difficulty_of(const Level& level, const Replay& solution);

/// Whether the solution fails once that kind of cell is made plain. Death and fade cells also count when they shape
/// it: a tap that is early, late or left out loses the level where plain cells would not.
bool depends_on(const Level& level, const Replay& solution, CELL_ID kind);

} // namespace zuv
