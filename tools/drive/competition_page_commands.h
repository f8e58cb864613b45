#pragma once

#include "drive/request.h"

/// Competition boards, winners and title holders made up on the spot, for looking at the competition pages without
/// a service.
namespace zuv::drive {

void open_competition_page(Request& request);

} // namespace zuv::drive
