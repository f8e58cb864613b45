#pragma once

#include "drive/request.h"

/// Where the difficulty run of the open level stands, so that a journey can follow it to its figures.
namespace zuv::drive {

void describe_difficulty_run(Request& request);

} // namespace zuv::drive
