#pragma once

#include "core/level/global_settings.h"
#include "core/level/level_array.h"

#include <array>

/// The best test plays of the level open in the editor: they become its solutions and its targets, and the upload
/// sends them as the level's taps and time. They last as long as the game scene of the test plays.
namespace zuv::editor_best_plays {

/// -1 before the first completed test play.
inline int localBestTaps = -1;
inline float localBestTime = -1;

/// What one completed test play changed.
struct Outcome {
    bool taps_solution_best = false;
    bool time_solution_best = false;
    bool taps_solution_check_same = false;
    bool time_solution_check_same = false;
};

/// A won test play with `taps` and a time already rounded to hundredths. A play with fewer taps or a better time
/// writes the taps that it recorded into `level` as that solution, and the bests become the level's targets.
Outcome keep(int taps, float time, const TapList& recorded, std::array<int, GlobalSettings::main_array_length>& level);

/// A new game scene starts without bests.
void forget();

} // namespace zuv::editor_best_plays
