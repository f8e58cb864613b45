#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Tells what the game holds of the competition: which one runs, the player's progress in its runs, the deltas, and
/// the title holder with the title's price.
void describe_competition(Request& request);

} // namespace zuv::drive
