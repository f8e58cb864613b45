#pragma once

#include "core/rules/physics/probe.h"
#include "core/rules/physics/step.h"

namespace zuv {

/// A handler found the player touching this ability cell, which takes effect at once.
void report_cell(Step& step, Contact cell, bool first_overlap = true);

/// Counts the speed boost on, and ends it in time with the music.
void step_speed_boost(Step& step);

/// Launches a player who touched a jump cell in this tick.
void bounce(Step& step);

} // namespace zuv
