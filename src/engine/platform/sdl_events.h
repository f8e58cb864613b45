#pragma once

#include "engine/input/input_event.h"

#include <vector>

namespace zuv {

/// Empties SDL's event queue, giving the events in the engine's terms.
std::vector<InputEvent> take_sdl_events(IVec2 screen_size, float pixels_per_point);

} // namespace zuv
