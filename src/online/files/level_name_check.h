#pragma once

#include <string>

namespace zuv::GameServiceManager {

/// Asks the service how many live levels have this name. None: the upload goes on to its confirmation, when it is
/// waiting for this answer. Some: the player is asked for another name.
void check_if_level_name_exists(const std::string& level_name);

} // namespace zuv::GameServiceManager
