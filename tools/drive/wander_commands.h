#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// `wander SEED FRAMES`: a player who does anything at all for that many frames, the same for the same seed on the
/// same game. It ends early when the game quits, and fails when the screen has stood still too long (see
/// stuck_watch.h).
void wander(Request& request);

} // namespace zuv::drive
