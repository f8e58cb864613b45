#pragma once

#include <functional>

namespace zuv::GameServiceManager {

/// Asks the service for the remote settings and applies them when they come, then runs `applied`; an answer with
/// errors changes nothing and runs nothing.
void GET_REMOTE_VARIABLES(std::function<void()> applied = {});

} // namespace zuv::GameServiceManager
