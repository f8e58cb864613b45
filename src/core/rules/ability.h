#pragma once

#include <cstdint>

namespace zuv {

/// The mode of the player's physics. Nothing asks for FLAPPY, WARP or INVALID.
enum class PHYSICS_ABILITY_CHANGE : std::uint8_t {
    DEFAULT = 0,
    FLOAT = 1,
    FLAPPY = 2,
    STICKY = 3,
    WARP = 4,
    CELEBRATION = 5,
    INVALID = 6,
};

} // namespace zuv
