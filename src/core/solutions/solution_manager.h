#pragma once

#include "core/level/level.h"
#include "core/rules/attempt.h"

/// Records the taps of every attempt, and plays a level's solutions or the last attempt back.
/// A playback begins with the next reset of the level.
namespace zuv::Solution_Manager {

/// The taps of the attempt, or of the last one during its replay.
inline TapList live_taps_recorded_{};
/// The level's plays with the fewest taps and with the best time.
inline TapList solution_array_taps_{};
inline TapList solution_array_time_{};
inline bool solution_available = false;
/// The level's time solution is also its taps solution.
inline bool same_solutions = false;

// At most one of these is on.
inline bool solution_recording = false;
inline bool solution_playback_taps = false;
inline bool solution_playback_time = false;
inline bool solution_show_replay = false;

/// A won test play writes its taps into the editor's level.
inline bool update_solutions_in_editor = true;

/// Takes the solutions of a newly built level, and ends any recording or playback.
void load_solutions(const Level& level);

void start_recording();
void show_taps_solution();
void show_time_solution();
/// For a level whose time solution is also its taps solution.
void show_taps_and_time_solution();
void show_replay();
void solution_states_inactive();

/// A solution or a replay is on, so the player's own presses are ignored.
bool is_playing_back();
/// Whether a playback, the difficulty run or a developer's list taps in the attempt's next step.
bool is_tap_due(const Attempt& attempt);
/// Notes a tap in whatever is recording.
void record(const TapMadeEvent& tap);

} // namespace zuv::Solution_Manager
