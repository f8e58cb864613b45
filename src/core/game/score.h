#pragma once

#include "core/rules/attempt_state.h"

/// The taps and the play time of the game scene's attempt; 0 without a game scene.
namespace zuv::ScoreManager {

/// Taps that were accepted.
int TapsCompleted();
/// The play time in hundredths of a second, at most 3,599 seconds. It stands still from the win or the death on.
int ticks();
/// The same in seconds.
float Timer();

} // namespace zuv::ScoreManager

/// What an upload says about a level. It outlasts the game scene.
namespace zuv::level_complete_analysis {

/// How the last attempt used the ability cells.
inline AbilityCounts contacts;
/// Death cells in the level last built.
inline int num_3explode = 0;

} // namespace zuv::level_complete_analysis
