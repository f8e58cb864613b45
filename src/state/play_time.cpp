#include "state/play_time.h"

#include <fmt/format.h>

#include <cmath>

namespace zuv::play_time {

int hundredths(float seconds) {
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(seconds * 100.0F));
}

float rounded(float seconds) {
    return static_cast<float>(hundredths(seconds)) / 100.0F;
}

std::string text(float seconds) {
    const int whole = std::max(hundredths(seconds), 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 6000, whole / 100 % 60, whole % 100);
}

} // namespace zuv::play_time
