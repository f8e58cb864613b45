/*
 * Builds one cycle of a wave by adding up sines, each weighted by its harmonic's strength.
 */
#include "synth/wavetable.h"

#include <cmath>
#include <numbers>

namespace zuv::synth {

Wavetable::Wavetable(std::span<const double> harmonics) {
    static const std::array sine = [] {
        std::array<double, size> values{};
        for (std::size_t i = 0; i < size; ++i) {
            values[i] = std::sin(2 * std::numbers::pi * static_cast<double>(i) / size);
        }
        return values;
    }();
    for (std::size_t number = 1; number <= harmonics.size(); ++number) {
        for (std::size_t i = 0; i < size; ++i) {
            // Harmonic 3 reads every third entry and wraps round: for entry 1000 that is 3000 %
            // 2048 = 952.
            cycle_[i] += harmonics[number - 1] * sine[i * number % size];
        }
    }
}

} // namespace zuv::synth
