#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Opens a world as if it had been bought.
void unlock_world(Request& request);
/// Runs the achievement check, as the menus do when the player returns to a wheel.
void check_achievements(Request& request);
/// Tells where today's daily challenge and the streaks stand, as the results' ring shows them.
void describe_daily(Request& request);

} // namespace zuv::drive
