#pragma once

/// The tuning of the player and the disc. Every stored solution depends on these values.
namespace zuv::GameStats {

/// One physics step, a tick, in seconds.
inline constexpr float step_length = 0.01F;

/// One column passes in one music step, and one turn takes one loop.
inline constexpr float basePlayerSpeedDegreesPerSecond = 62.5F;
inline constexpr int startDirection = 1;
inline constexpr int levelStartHeightInCells = 30;
/// Where a teleport from the upper half leads, in rings.
inline constexpr int warpStartHeight = 0;

inline constexpr float heightToJump = 3.7F;
/// The height of the bounce from a jump cell.
inline constexpr float blueJumpHeight = 12.0F;
/// How much of the player's width can hit a ceiling.
inline constexpr float collisionBoundaryJumping = 0.725F;
/// Seconds after walking off a ledge in which a tap still jumps.
inline constexpr float inputDisabledAfterPlatformFallDelay = 0.1F;
/// A refused tap is tried again on this many further ticks: those less than 0.1 s after it.
inline constexpr int cached_input_ticks = 9;

inline constexpr float speedBoostMultiplier = 2.0F;
inline constexpr float speedBoostTimePeriod = 2.0F;

/// Degrees a second of the turn before the start press, and of the spin after it.
inline constexpr float idleRotateSpeed = 5.0F;
inline constexpr float startRotateSpeed = 180.0F;

/// The depth at which the figure is drawn.
inline constexpr float player_z = -0.002F;

} // namespace zuv::GameStats
