#include "editor/verification/difficulty_figures.h"

#include <algorithm>

namespace zuv::ultimate_verification {

TapSpacing measure_spacing(std::span<const int> taps, int taps_target, float time_target) {
    const std::size_t read = std::min(taps.size(), static_cast<std::size_t>(std::max(taps_target, 0)));
    float gaps = 0;
    for (std::size_t i = 1; i < read; ++i) {
        // A solution's ticks rise; a gap of none would weigh without end, so it counts as the closest there is.
        gaps += 10.0F / static_cast<float>(std::max(taps[i] - taps[i - 1], 1));
    }
    const auto target = static_cast<float>(taps_target);
    return {.taps_per_time = target / time_target, .gap_weight_total_AV = gaps / target};
}

Figures difficulty_figures(std::span<const float> inverse_tolerances, const TapSpacing& spacing) {
    float sum = 0;
    float squares = 0;
    for (const float v : inverse_tolerances) {
        sum += v;
        squares += v * v;
    }
    return {sum,
            squares,
            sum * spacing.taps_per_time,
            sum * spacing.gap_weight_total_AV,
            sum + sum * spacing.taps_per_time * 0.5F,
            (sum + squares) * 0.05F};
}

} // namespace zuv::ultimate_verification
