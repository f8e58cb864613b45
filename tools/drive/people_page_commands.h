#pragma once

#include "drive/request.h"

/// Creators and players made up on the spot, for looking at the explore pages that show them without a service.
namespace zuv::drive {

void open_people_page(Request& request);

} // namespace zuv::drive
