/*
 * Filters a signal one sample per call, carrying two state values from each call to the next, so
 * every separate signal needs its own instance. Changing the cutoff leaves those states alone.
 */
#pragma once

#include "engine/audio/sample_time.h"
#include "synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuv::synth {

/// A resonant state-variable filter of 12 dB an octave, which stays stable while its cutoff moves.
class Filter {
public:
    explicit Filter(FilterKind kind, double cutoff = 1000, double resonance = 0.7)
        : kind_(kind), damping_(1 / resonance) {
        set_cutoff(cutoff);
    }

    void set_cutoff(double hertz) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of it.
        slope_ = std::tan(std::numbers::pi * std::min(hertz / sample_rate, 0.45));
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    double process(double input) {
        const double band = scale_ * (band_state_ + slope_ * (input - low_state_));
        const double low = low_state_ + slope_ * band;
        band_state_ = 2 * band - band_state_;
        low_state_ = 2 * low - low_state_;
        if (kind_ == FilterKind::lowpass) {
            return low;
        }
        // The damping factor brings the band's peak to a gain of 1; the last case is what remains
        // without band and low.
        return kind_ == FilterKind::bandpass ? damping_ * band : input - damping_ * band - low;
    }

private:
    FilterKind kind_;
    double damping_;
    double slope_ = 0;
    double scale_ = 0;
    double band_state_ = 0;
    double low_state_ = 0;
};

} // namespace zuv::synth
