#pragma once

#include <array>
#include <vector>

/// Taps from a list, for trying levels out. They count as the player's own and are recorded as such.
namespace zuv::Solution_Manager {

/// The testing build's list, which its buttons record and play.
inline std::array<int, 40> live_taps_recorded_for_dev{};
inline bool recording_maunal_taps = false;
inline bool playing_maunal_taps = false;

/// The ticks at which a program that drives the game taps in every attempt.
inline std::vector<int> driven_taps;

/// Switches the recording of the list on or off.
void record_live_taps_for_dev();
/// Resets the level and plays the list, or stops playing it.
void play_live_taps_for_dev();

} // namespace zuv::Solution_Manager
