#pragma once

#include "drive/request.h"

/// The commands that find the editor's cells on the screen, so that a journey can paint them by pointer.
namespace zuv::drive {

void describe_editor_cell(Request& request);

} // namespace zuv::drive
