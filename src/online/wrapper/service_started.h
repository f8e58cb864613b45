#pragma once

namespace zuv::GameServiceManager {

/// The game is hooked to the service for this run. Until then nothing may reach it, not even a reconnect.
inline bool service_started = false;

} // namespace zuv::GameServiceManager
