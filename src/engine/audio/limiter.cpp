#include "engine/audio/limiter.h"

#include "engine/audio/sample_time.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

// Longer than a wave of the deepest bass, so that the gain does not ripple along with it.
constexpr int hold_time = sample_rate / 30;
constexpr float release_per_sample = 1.0F - 1.0F / (0.2F * sample_rate);

/// Bends every level above the knee smoothly into the room left under the ceiling.
float gain_at(float level) {
    constexpr float room = Limiter::ceiling - Limiter::knee;
    return (Limiter::knee + room * std::tanh((level - Limiter::knee) / room)) / level;
}

} // namespace

void Limiter::process(std::span<float> interleaved_stereo) {
    for (std::size_t i = 0; i + 1 < interleaved_stereo.size(); i += stereo) {
        float& left = interleaved_stereo[i];
        float& right = interleaved_stereo[i + 1];
        if (hold_ > 0) {
            --hold_;
        } else {
            level_ = std::max(level_ * release_per_sample, knee);
        }
        if (const float peak = std::max(std::abs(left), std::abs(right)); peak > level_) {
            level_ = peak;
            hold_ = hold_time;
        }
        if (level_ > knee) {
            const float gain = gain_at(level_);
            left *= gain;
            right *= gain;
        }
    }
}

} // namespace zuv
