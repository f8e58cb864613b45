#pragma once

#include <cstdint>

namespace zuv {

/// Folds one more value into a hash.
constexpr std::uint64_t hash_mix(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t golden_ratio = 0x9E3779B97F4A7C15;
    const std::uint64_t product = (hash + value + 1) * golden_ratio;
    return product ^ (product >> 32);
}

} // namespace zuv
