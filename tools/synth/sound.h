#pragma once

#include "engine/audio/sample_time.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zuv::synth {

struct Frame {
    float left = 0;
    float right = 0;
};

using Sound = std::vector<Frame>;

inline std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

inline double gain_of(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Rises from 0 to 1 as `progress` does, with no corner at either end. A rise and a fall together always make 1.
inline double ease(double progress) {
    return progress >= 1 ? 1 : progress <= 0 ? 0 : 0.5 - 0.5 * std::cos(std::numbers::pi * progress);
}

} // namespace zuv::synth
