/*
 * Logs the caller's text as a warning at each call and returns, so the game runs on.
 */
#include "engine/pending.h"

#include <spdlog/spdlog.h>

namespace zuv {

void PENDING(std::string_view what_it_will_do) {
    spdlog::warn("Not built yet: {}", what_it_will_do);
}

void nothing_connected(std::string_view what_it_would_do) {
    spdlog::warn("Nothing is connected to {}", what_it_would_do);
}

} // namespace zuv
