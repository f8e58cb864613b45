/*
 * Draws floats and integers from one 64-bit state that moves on with each draw, so the order of
 * calls decides the results.
 */
#include "engine/math/random.h"

#include <cmath>
#include <limits>

namespace zuv {

float Random::range(float low, float high) {
    // Dividing by the largest draw, not by 2^32, lets the share reach 1 and so `high` itself.
    const double share = next() / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return std::lerp(low, high, static_cast<float>(share));
}

int Random::range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Counted in 64 bits, since `high - low` can overflow an int. The product's upper half scales
    // the draw: for range(0, 6), 0x80000000 gives 3.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() * count >> 32));
}

// SplitMix64. The standard library's distributions differ between implementations, and runs must repeat.
std::uint32_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return (mixed ^ mixed >> 31) >> 32;
}

} // namespace zuv
