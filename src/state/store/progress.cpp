/*
 * Holds the progress in the built-in worlds and derives from it the records, counts and unlocked
 * worlds that others ask for. Changes are made in place on the entry of the current world and
 * level, then serialised and marked for saving in one step. Reads of a place that does not exist
 * get a shared unplayed entry, while writes to it are dropped. Whether a world is unlocked is not
 * stored but counted afresh from the completed levels.
 */
#include "state/store/progress.h"

#include "state/remote/remote_variables.h"
#include "state/store/changes.h"
#include "state/store/currencies.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace zuv::SaveDataManager {

namespace {

// Null when either the world or the level is out of range, which is what lets callers drop such
// changes.
IndividualSaveDataEntry* find_entry(int world, int level) {
    GroupSaveDataEntry* group = entry_at(worldSaveData.offlineSaveData, world);
    return group ? entry_at(group->individuals, level) : nullptr;
}

IndividualSaveDataEntry* current_entry() {
    return find_entry(currentWorldIndex, currentLvlIndex);
}

// The member pointer picks which flag is counted, so the three counts of a world share this code.
LevelCount count_levels(int world, bool IndividualSaveDataEntry::*achieved) {
    const auto& levels = GetWorldDataFromIndex(world).individuals;
    return {static_cast<int>(std::ranges::count(levels, true, achieved)), static_cast<int>(levels.size())};
}

/// Pays the reward the first time that something is achieved.
void achieve(bool& achieved, bool now) {
    if (now && !achieved) {
        achieved = true;
        earn_bits(RemoteVariables::FIRST_WIN_COIN_REWARD);
    }
}

} // namespace

void InitializeData() {
    worldSaveData = {};
}

bool replace_progress(const std::string& text) {
    // Parsed into a separate value first, so a text that fails leaves both the progress and its
    // serialised form as they were.
    const std::optional<ProgressSaveEntry> progress = ProgressSaveEntry::from_json(text);
    if (progress) {
        worldSaveData = *progress;
        OFFLINE_LEVEL_PROGRESS = text;
    }
    return progress.has_value();
}

void Save_offline_level_progress(const char* caller) {
    // The text is refreshed before the file is marked, since the text is what the file holds. The
    // default argument is evaluated at the call, so the log names the calling function.
    OFFLINE_LEVEL_PROGRESS = worldSaveData.json();
    SAVE_LOAD_BINARY::SAVE_OFFLINE_LEVEL_PROGRESS_BINARY();
    spdlog::info("SAVE() called from parent function = {}()", caller);
}

void SaveOfflineLevel(int taps, float time, int coinsCollected) {
    using Level = IndividualMainGameLevelEntry;
    // Set before the entry is looked up, so the targets are updated even when there is nowhere to
    // record the run.
    taps_target_current = Level::taps_target();
    time_target_current = Level::time_target();
    IndividualSaveDataEntry* entry = current_entry();
    if (!entry) {
        return;
    }

    // On a first completion the stored records mean nothing yet and are overwritten instead of
    // compared. After that only a better value counts: a record of 12 taps becomes 9 after a run
    // of 9 and stays 9 after one of 15.
    if (entry->completed) {
        entry->timeRecord = std::min(entry->timeRecord, time);
        entry->tapsRecord = std::min(entry->tapsRecord, taps);
    } else {
        entry->timeRecord = time;
        entry->tapsRecord = taps;
        earn_bits(coinsCollected);
    }
    // This has to follow the branch above, which relies on the flag still being unset in a first
    // completion. A first run that meets both targets earns the reward three times, besides its
    // coins.
    achieve(entry->completed, true);
    achieve(entry->tapsComplete, Level::GetTapsComplete(taps));
    achieve(entry->timeComplete, Level::GetTimeComplete(time));
    add_saturating(entry->times_completed, 1);
    Save_offline_level_progress();
}

void save_offline_solutions_unlocked(SolutionKind type) {
    if (IndividualSaveDataEntry* entry = current_entry()) {
        (type == SolutionKind::taps ? entry->tapsSolution : entry->timeSolution) = true;
        Save_offline_level_progress();
    }
}

void save_times_started(int starts) {
    if (IndividualSaveDataEntry* entry = current_entry()) {
        entry->times_started = starts;
        Save_offline_level_progress();
    }
}

const GroupSaveDataEntry& GetWorldDataFromIndex(int worldIndex) {
    // Static, so the reference returned stays valid after the call.
    static constexpr GroupSaveDataEntry unplayed;
    const GroupSaveDataEntry* group = entry_at(worldSaveData.offlineSaveData, worldIndex);
    return group ? *group : unplayed;
}

const IndividualSaveDataEntry& GetEntryFromWorldAndLevel(int worldIndex, int levelIndex) {
    static constexpr IndividualSaveDataEntry unplayed;
    const IndividualSaveDataEntry* entry = find_entry(worldIndex, levelIndex);
    return entry ? *entry : unplayed;
}

const IndividualSaveDataEntry& GetDataForCurrentLevel() {
    return GetEntryFromWorldAndLevel(currentWorldIndex, currentLvlIndex);
}

int GetTapsRecordForCurrentLevel() {
    return GetDataForCurrentLevel().tapsRecord;
}

float GetTimeRecordForCurrentLevel() {
    return GetDataForCurrentLevel().timeRecord;
}

LevelCount GetProgressInWorld(int worldIndex) {
    return count_levels(worldIndex, &IndividualSaveDataEntry::completed);
}

LevelCount GetTapObjectiveComplete(int worldIndex) {
    return count_levels(worldIndex, &IndividualSaveDataEntry::tapsComplete);
}

LevelCount GetTimeObjectiveComplete(int worldIndex) {
    return count_levels(worldIndex, &IndividualSaveDataEntry::timeComplete);
}

int GetLevelsCompleted() {
    int completed = 0;
    for (int world = 0; world < world_count; ++world) {
        completed += GetProgressInWorld(world).done;
    }
    return completed;
}

bool GetWorldUnlocked(int worldIndex) {
    int needed = 0;
    return GetWorldUnlocked(worldIndex, needed);
}

// For a world without a definition the number needed is 0, yet the answer is false.
bool GetWorldUnlocked(int worldIndex, int& starsRequired) {
    const WorldLevelDefinitions* world = entry_at(worldData, worldIndex);
    starsRequired = world ? world->levelProgressNeededForUnlock : 0;
    return world && GetLevelsCompleted() >= starsRequired;
}

// Stops at the first locked world, even if a later one needs fewer levels. An index past the last
// world counts as locked, which ends the loop; the result is -1 if the first world is locked.
int GetFurthestWorldUnlocked() {
    int world = 0;
    while (GetWorldUnlocked(world)) {
        ++world;
    }
    return world - 1;
}

void complete_levels_for_demo() {
    // Level indexes, inclusive: 13 completes levels 0 to 13, which is 14 of them, and 0 completes
    // just the first. Together that makes 111 levels. Setting the flag directly pays no rewards.
    constexpr std::array last_completed{13, 14, 0, 13, 11, 12, 14, 13, 12};
    for (int world = 0; world < std::ssize(last_completed); ++world) {
        for (int level = 0; level <= last_completed[world]; ++level) {
            find_entry(world, level)->completed = true;
        }
    }
}

} // namespace zuv::SaveDataManager
