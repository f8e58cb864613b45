#pragma once

#include "drive/request.h"

/// The community search's results, shown from a made-up list.
namespace zuv::drive {

void open_search_results(Request& request);

} // namespace zuv::drive
