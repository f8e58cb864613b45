#pragma once

/// `SaveDataManager` is the player's whole state: plain variables and free functions, by topic in state/store/, for
/// the main thread only. An operation that changes something saved marks its file, and marked files are written at
/// the end of the frame. What is changed directly goes with the next mark of its file.
namespace zuv::SaveDataManager {

/// Forgets all state in memory, loads the player's from the engine's data folder, and keeps it saved for as long as
/// the world lasts; what is still marked is written when the world ends. Once for each engine, after
/// `build_settings` are loaded.
void start_up();

/// Reads the save files and the preferences. A file that is missing or damaged is made anew, and no other is touched.
/// The remote settings stay as they are: what the service sent holds over a reload, such as after a cloud restore.
void SET_START_DATA();

/// Deletes all that was saved on this device, and quits.
void RESET_ALL_SAVE_GAME_DATA();

} // namespace zuv::SaveDataManager
