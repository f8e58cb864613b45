#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Starts the speedrun as its page's start button does, or tells where the run and its bests stand.
void speedrun_step(Request& request);

} // namespace zuv::drive
