#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Opens the purchase pop-up on one item, as its locked button would.
void open_purchase(Request& request);
/// Opens the profile colours, as the player's own creator list does.
void open_profile_colours(Request& request);
/// Opens the settings details: 1 video, 2 controls, 3 languages.
void open_settings_details(Request& request);
/// Sets a balance: bits, likes or deltas.
void set_balance(Request& request);

} // namespace zuv::drive
