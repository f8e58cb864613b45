#pragma once

#include "drive/request.h"

namespace zuv::drive {

void open_level(Request& request);
void open_world_level(Request& request);
void unlock_solutions(Request& request);
void set_taps(Request& request);
void describe_attempt(Request& request);

} // namespace zuv::drive
