#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Opens a pop-up by its kind and type, over whatever is open.
void open_popup(Request& request);

} // namespace zuv::drive
