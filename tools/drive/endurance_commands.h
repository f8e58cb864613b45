#pragma once

#include "drive/request.h"

/// The endurance run, started from the lists that the competition holds.
namespace zuv::drive {

void start_endurance_run(Request& request);

} // namespace zuv::drive
