#pragma once

#include "drive/request.h"

/// The turning level behind the select screens.
namespace zuv::drive {

void drive_background(Request& request);

} // namespace zuv::drive
