#pragma once

#include <string>

namespace zuv {

/// Points the game's service client at `--server`'s address, or, without one, at a service of the game's own: on a
/// loopback port with SQLite in the data folder, started by the first request, keeping the game's time.
void choose_community_service(const std::string& server);

/// Stops the game's own service, if it started.
void stop_community_service();

} // namespace zuv
