/*
 * Keeps the fewest taps and the best time of the test plays and writes both, with the taps
 * recorded for them, into the level array. The two records are judged separately, so they can come
 * from different plays.
 */
#include "state/runs/editor_best_plays.h"

#include "state/play_time.h"

#include <algorithm>

namespace zuv::editor_best_plays {

Outcome keep(int taps, float time, const TapList& recorded, std::array<int, GlobalSettings::main_array_length>& level) {
    Outcome outcome;
    if (localBestTaps == -1 || taps < localBestTaps) {
        localBestTaps = taps;
        std::ranges::copy(recorded, level.begin() + level_index::taps_solution);
        outcome.taps_solution_best = true;
    }
    // Compared after the update, so a new best counts as the same too, not only a tie.
    outcome.taps_solution_check_same = taps == localBestTaps;
    if (localBestTime == -1 || time < localBestTime) {
        localBestTime = time;
        std::ranges::copy(recorded, level.begin() + level_index::time_solution);
        outcome.time_solution_best = true;
    }
    outcome.time_solution_check_same = time == localBestTime;

    // Whether one play holds both records: only a new record can change that.
    int& same = level[level_index::same_solutions];
    if (outcome.taps_solution_best && outcome.time_solution_best) {
        same = same_solutions_marker;
    } else if (outcome.taps_solution_best) {
        // With bests of 10 taps and 5.00 s, 8 taps in 5.00 s set the marker, while 8 taps in 6.00
        // s clear it.
        same = outcome.time_solution_check_same ? same_solutions_marker : 0;
    } else if (outcome.time_solution_best) {
        same = outcome.taps_solution_check_same ? same_solutions_marker : 0;
    }
    level[level_index::taps_target] = localBestTaps;
    level[level_index::time_target] = play_time::hundredths(localBestTime);
    return outcome;
}

void forget() {
    localBestTaps = -1;
    localBestTime = -1;
}

} // namespace zuv::editor_best_plays
