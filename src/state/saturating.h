#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zuv {

/// Balances, counters and waits are worked out in 64 bits and stop at the limits of an int.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr void add_saturating(int& total, std::int64_t amount) {
    total = saturate(total + amount);
}

/// The nearest int, halves to even; 0 for what is not a number.
inline int round_saturating(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

/// Times of play are compared in whole hundredths, where the errors of floats cannot decide.
inline int to_hundredths(float seconds) {
    return round_saturating(seconds * 100.0);
}

} // namespace zuv
