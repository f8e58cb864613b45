#pragma once

/// A level kept in the preferences under the editor's temporary key opens on the disc when the editor first starts
/// in a run. The game-state store drops the key as the program ends, so it carries a level over one start at most.
namespace zuv::LevelEditorLevelGenerator {

/// Once a run; later calls change nothing, so that a return from a test play keeps the level being edited. False
/// when there was nothing to load, or what was kept is not a level.
bool read_temp_save();

/// Whether this run has read the key already.
inline bool temp_save_read = false;

} // namespace zuv::LevelEditorLevelGenerator
