#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Opens the purchase pop-up on one item, as its locked button would.
void open_purchase(Request& request);
/// Sets a balance: bits, likes or deltas.
void set_balance(Request& request);

} // namespace zuv::drive
