#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Tells where the cloud save stands: its checks, its upload counts, and what it would carry of this device.
void describe_cloud(Request& request);
/// Records that many community levels as completed, with an unlocked taps solution on every tenth.
void record_community_results(Request& request);

} // namespace zuv::drive
