#pragma once

namespace zuv::GameServiceManager {

/// Asks the service for the remote settings and applies them when they come; an answer with errors changes nothing.
void GET_REMOTE_VARIABLES();

} // namespace zuv::GameServiceManager
