#pragma once

#include "core/level/level.h"
#include "state/records/progress_record.h"

#include <string>

/// Progress in the built-in worlds. A level that does not exist, such as the current one before any is chosen, reads
/// as unplayed and takes no changes.
namespace zuv::SaveDataManager {

inline ProgressSaveEntry worldSaveData;
/// `worldSaveData` as last serialised: the text of 3.dat and of the cloud's progress payload.
inline std::string OFFLINE_LEVEL_PROGRESS;

/// The targets of the built-in level that was completed last.
inline int taps_target_current = 0;
inline float time_target_current = 0;

/// Empties the progress in memory, bits included.
void InitializeData();
/// Takes the progress from its JSON, in memory. False, with nothing changed, if the text is no such record.
bool replace_progress(const std::string& text);
/// Serialises the progress and marks its file.
void Save_offline_level_progress(const char* caller = __builtin_FUNCTION());

/// Records a completion of the current level, and pays for whatever it achieves for the first time.
void SaveOfflineLevel(int taps, float time, int coinsCollected);
void save_offline_solutions_unlocked(SolutionKind type);
/// Sets the current level's `times_started`.
void save_times_started(int starts);

const GroupSaveDataEntry& GetWorldDataFromIndex(int worldIndex);
const IndividualSaveDataEntry& GetEntryFromWorldAndLevel(int worldIndex, int levelIndex);
const IndividualSaveDataEntry& GetDataForCurrentLevel();
int GetTapsRecordForCurrentLevel();
float GetTimeRecordForCurrentLevel();

/// How many of a world's levels have something.
struct LevelCount {
    int done = 0;
    int total = 0;
};
LevelCount GetProgressInWorld(int worldIndex);
LevelCount GetTapObjectiveComplete(int worldIndex);
LevelCount GetTimeObjectiveComplete(int worldIndex);

int GetLevelsCompleted();
/// Whether enough levels are completed for the carousel to open the world.
bool GetWorldUnlocked(int worldIndex);
bool GetWorldUnlocked(int worldIndex, int& starsRequired);
/// The world before the first that is locked in that sense.
int GetFurthestWorldUnlocked();

/// Completes the leading levels of nine worlds, in memory only.
void complete_levels_for_demo();

} // namespace zuv::SaveDataManager
