/*
 * Logs the action by name and returns, so the caller carries on.
 */
#include "engine/unconnected.h"

#include <spdlog/spdlog.h>

namespace zuv {

void nothing_connected(std::string_view what_it_would_do) {
    spdlog::warn("Nothing is connected to {}", what_it_would_do);
}

} // namespace zuv
