#pragma once

#include "core/level/level_array.h"
#include "core/rules/physics/step.h"

#include <algorithm>

namespace zuv {

/// The place of the next tap in a list of tap ticks.
inline int solution_index(const AttemptState& state) {
    return std::min(state.tapsCompleted, solution_length - 1);
}

/// The player's share of a tick: the tap, the vertical handler, the horizontal handler, the move.
void step_player(Step& step, bool tap);

} // namespace zuv
