#pragma once

#include "drive/request.h"

namespace zuv::drive {

/// Opens a pop-up by its kind and type, over whatever is open: `notification N [NUMBER]` with the texts that its
/// openers give, `refresh`, `offer N`, `title-card`, `achievement`, `text-entry`, `display-name`, `upload`, and the
/// editor's `editor-slots load|save`, `editor-canvas`, `editor-backgrounds` and `editor-effects`.
void open_popup(Request& request);
/// Sets every text in a language of the list, from 1.

} // namespace zuv::drive
