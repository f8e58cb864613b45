/*
 * Formats seconds as fixed-width text for display, with negative input read as zero.
 */
#include "popups/automatic/target_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zuv::AUTO_POPUP_MANAGER {

std::string target_time_text(float seconds) {
    const double time = std::max(0.0, static_cast<double>(seconds));
    double whole = std::floor(time);
    double hundredths = std::nearbyint((time - whole) * 100);
    // 59.996 gives 100 hundredths here; the carry turns it into 60 seconds, shown as 01:00:00.
    if (hundredths >= 100) {
        whole += 1;
        hundredths -= 100;
    }
    const auto total = static_cast<long long>(whole);
    return fmt::format("{:02}:{:02}:{:02}", (total / 60) % 60, total % 60, static_cast<int>(hundredths));
}

} // namespace zuv::AUTO_POPUP_MANAGER
