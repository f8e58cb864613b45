/*
 * Logs an event as its enumerator's number beside its parameters, and labels the open level from
 * zero-based save data indices: 0 and 4 give "1 - 5".
 */
#include "screens/analytics/analytics.h"

#include "state/store/progress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

namespace zuv::AnalyticsManager {

void SendEvent(ANALYTIC_ID id, const Parameters& parameters) {
    spdlog::debug("analytics event {} {}", static_cast<int>(id), parameters);
}

std::string level_number() {
    return fmt::format("{} - {}", SaveDataManager::currentWorldIndex + 1, SaveDataManager::currentLvlIndex + 1);
}

} // namespace zuv::AnalyticsManager
