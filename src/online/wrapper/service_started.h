#pragma once

#include <string>

namespace zuv::GameServiceManager {

/// The game is hooked to the service for this run. Until then nothing may reach it, not even a reconnect.
inline bool service_started = false;

/// The named account that was logged in when a failed operation reconnected, until a password login succeeds. Its
/// own login again after that reconnect keeps the cloud check that is under way or done: a check started anew would
/// end a restore that is running, and a step that fails each time would fail, reconnect and start it again for ever.
inline std::string reconnected_account;

} // namespace zuv::GameServiceManager
