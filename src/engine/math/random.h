#pragma once

#include <cstdint>

namespace zuv {

/// Random numbers for play and looks (never for secrets). A seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` to `high`, both included.
    float range(float low, float high);
    /// From `low` up to but without `high`; `low` when that leaves nothing.
    int range(int low, int high);

private:
    std::uint32_t next();

    std::uint64_t state_;
};

/// The running engine's generator.
Random& rng();

} // namespace zuv
