#pragma once

#include "drive/request.h"

/// A community level fetched by its upload id, the way a community tile will fetch it, and the edited level's text
/// as an upload sends it, so that a journey can tell that a level comes back as it went up.
namespace zuv::drive {

void download_community_level(Request& request);
void describe_level_text(Request& request);

} // namespace zuv::drive
