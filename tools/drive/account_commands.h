#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Tells where the account stands; with a display name, user name and password (each "-" for none), first makes
/// the device hold that account, as its steps would have left it, and builds the open page again. "wrong-log-in"
/// counts a log-in that the service refused, as the log-in does.
void describe_account(Request& request);

} // namespace zuv::drive
