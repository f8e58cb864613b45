#pragma once

#include <array>
#include <span>

namespace zuv::synth {

/// One cycle of a wave, built from its harmonics.
class Wavetable {
public:
    /// The harmonics are summed as they are, so the caller leaves out those too high for the sample rate.
    explicit Wavetable(std::span<const double> harmonics);

    /// The wave's value at a phase counted in cycles.
    [[nodiscard]] double at(double phase) const {
        // The offset keeps a phase that modulation has pushed below zero on the same side of the rounding.
        const double place = (phase + 16) * size;
        const auto whole = static_cast<std::size_t>(place);
        const double here = cycle_[whole % size];
        return here + (place - static_cast<double>(whole)) * (cycle_[(whole + 1) % size] - here);
    }

private:
    static constexpr std::size_t size = 2048;

    std::array<double, size> cycle_{};
};

} // namespace zuv::synth
