#pragma once

#include <cstdint>

namespace zuv {

/// What a cell of the disc holds. The numbers are those of the level text.
enum class CELL_ID : std::uint8_t {
    NONE = 0,
    NORMAL = 1,
    DEATH = 2,
    JUMP = 3,
    SPEED = 4,
    FLOAT = 5,
    TELEPORT = 6,
    COIN = 7,
    STICKY = 8,
    FADE = 9,
    MAX = 10, ///< The number of kinds; never stored in a cell.
};

namespace Utilities {

/// The player passes through it.
constexpr bool IsCellUnoccupied(CELL_ID cell) {
    return cell == CELL_ID::NONE || cell == CELL_ID::COIN;
}

/// A platform that does something to the player, killing included.
constexpr bool IsCellAnAbilityPlatform(CELL_ID cell) {
    return !IsCellUnoccupied(cell) && cell != CELL_ID::NORMAL;
}

constexpr bool IsCellAnAbilityPlatformExcludingDeath(CELL_ID cell) {
    return IsCellAnAbilityPlatform(cell) && cell != CELL_ID::DEATH;
}

} // namespace Utilities
} // namespace zuv
