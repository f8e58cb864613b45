#pragma once

#include "drive/request.h"

/// The screen of the newly uploaded levels, which the select screens will lead to.
namespace zuv::drive {

void open_new_uploads(Request& request);

} // namespace zuv::drive
