#pragma once

#include "core/level/level_array.h"

#include <array>
#include <span>

/// What the difficulty run makes of a level's measured taps: how closely its taps follow each other, and six figures
/// of how exact its timing is.
namespace zuv::ultimate_verification {

/// The two measures of tap spacing.
struct TapSpacing {
    float taps_per_time = 0;
    float gap_weight_total_AV = 0;
};

/// Of the level's recorded taps, with its taps target and its time target in seconds; both targets are above 0.
/// Only the recorded taps within the taps target are read: the entries after them are no taps.
TapSpacing measure_spacing(std::span<const int> taps, int taps_target, float time_target);

/// D1 to D6, from the inverse tolerance of every tap.
using Figures = std::array<float, 6>;
Figures difficulty_figures(std::span<const float> inverse_tolerances, const TapSpacing& spacing);

} // namespace zuv::ultimate_verification
