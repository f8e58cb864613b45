#pragma once

#include "drive/request.h"

/// The pop-ups of a community level's players, opened over what is shown with made-up players.
namespace zuv::drive {

void open_level_players(Request& request);

} // namespace zuv::drive
