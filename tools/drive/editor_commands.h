#pragma once

#include "drive/request.h"

/// The commands that find the editor's cells on the screen, so that a journey can paint them by pointer, and read
/// what the edited level and the save slots hold.
namespace zuv::drive {

void describe_editor_cell(Request& request);
void describe_editor_level(Request& request);
void describe_editor_slot(Request& request);

} // namespace zuv::drive
