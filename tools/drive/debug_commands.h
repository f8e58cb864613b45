#pragma once

#include "drive/request.h"

/// The commands that work the development overlay of a game run with `--testing`, beyond what `press` reaches.
namespace zuv::drive {

void choose_test_pop_up(Request& request);
void write_debug_note(Request& request);

} // namespace zuv::drive
