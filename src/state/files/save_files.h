#pragma once

/// The four save files in the player's data folder, and the record that stays on the device (docs/saves.md).
namespace zuv::SAVE_LOAD_BINARY {

// Each of these marks a file. However often it was marked, it is written once, at the end of the frame.

/// 0.dat: unlocks, counters, dates, deltas, the competition, followed creators and the editor's slots.
void SAVE_GENERAL_DATA_BINARY();
/// 1.dat: the community levels played.
void SAVE_ONLINE_LEVELS_PLAYED_BINARY();
/// 2.dat: their unlocked solutions.
void SAVE_ONLINE_LEVEL_SOLUTIONS_BINARY();
/// 3.dat: `OFFLINE_LEVEL_PROGRESS` as it stands, which `Save_offline_level_progress` refreshes first.
void SAVE_OFFLINE_LEVEL_PROGRESS_BINARY();

/// Puts the device's own four values (state/store/account.h) into the preferences.
void SAVE_LOCAL_DATA();
/// Takes them back from there.
void LOAD_BINARY_LOCAL_FOLDER();

} // namespace zuv::SAVE_LOAD_BINARY
