#pragma once

#include "drive/request.h"

/// A community level played as a press on its entry plays it: fetched, then flown into from the open sub-menu.
namespace zuv::drive {

void play_community_level(Request& request);

} // namespace zuv::drive
