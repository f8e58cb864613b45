#pragma once

#include "drive/request.h"

/// Community levels of the service reached as the player reaches them: fetched and flown into from the open sub-menu,
/// or standing behind an entry of a list.
namespace zuv::drive {

void play_community_level(Request& request);
void point_entry_at_level(Request& request);

} // namespace zuv::drive
