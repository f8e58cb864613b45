#pragma once

#include <cstdint>

namespace zuv {

/// A moment or a span on the audio clock, in samples. Whole numbers keep a beat exact for as long as it plays.
using SampleTime = std::int64_t;

constexpr int sample_rate = 48'000;

/// Output is interleaved: left, right.
constexpr int stereo = 2;

} // namespace zuv
