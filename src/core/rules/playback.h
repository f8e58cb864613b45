#pragma once

#include "core/level/level_array.h"
#include "core/rules/attempt.h"

#include <span>

namespace zuv {

/// Writes a tap into the recording of its attempt. A refused tap is overwritten by the next one, and a buffered tap
/// keeps the tick on which it was made. The 200th tap spoils the recording, whose first entry becomes 0.
void record_tap(TapList& recording, const TapMadeEvent& tap);

/// Plays tap ticks back until the attempt is over or has run `max_ticks`.
Attempt play_back(const Course& course, std::span<const int> ticks, int max_ticks, AttemptObserver* observer = nullptr);

} // namespace zuv
