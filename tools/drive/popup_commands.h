#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Opens a pop-up by its kind and type, over whatever is open: `notification N [NUMBER]` with the texts that its
/// openers give, `refresh`, `offer N`, `title-card`, `achievement`, `text-entry`, `display-name` and `upload`.
void open_popup(Request& request);
/// Sets every text in a language of the list, from 1.

} // namespace zuv::drive
