#pragma once

#include "drive/request.h"

/// Community lists made up on the spot, for looking at the explore pages without a service.
namespace zuv::drive {

void fill_explore_list(Request& request);

} // namespace zuv::drive
