#pragma once

#include "drive/request.h"

/// The stage of an upload from the editor, which a journey reads, and moves on where the step that moves it is not
/// the editor's.
namespace zuv::drive {

void upload_step(Request& request);

} // namespace zuv::drive
