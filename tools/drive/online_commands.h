#pragma once

#include "drive/request.h"

/// The commands of the online client: the busy indicator over what is open, and the login's steps as the account
/// screens take them, with what came of them.
namespace zuv::drive {

/// `popup busy [TEXT]` shows the busy indicator with that progress text; `popup busy off` hides it.
void show_busy_indicator(Request& request);
/// `online start|state|register NAME|login USER [PASSWORD]|forget|attempt N|check N`.
void online_step(Request& request);

} // namespace zuv::drive
