#pragma once

#include <cstdint>

/// An administrator's measurement of how exact a community level's timing is.
namespace zuv::GameServiceManager {

/// Sends the six difficulty figures of the level being played. The service keeps them from an administrator only;
/// the answer is only logged.
/// A figure as the service keeps it: times 10000, truncated towards zero, held within 32 bits.
std::int32_t verified_figure(float figure);

void set_verified_value(float D1, float D2, float D3, float D4, float D5, float D6, int version);

} // namespace zuv::GameServiceManager
