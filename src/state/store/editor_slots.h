#pragma once

#include "core/level/global_settings.h"
#include "state/records/editor_level_record.h"

#include <array>
#include <optional>
#include <string>

/// The editor's save slots. A slot that does not exist is empty and takes nothing.
namespace zuv::SaveDataManager {

/// Each is the JSON of an `IndividualUserGeneratedLevelEntry`, or empty. The two names are one table.
inline std::array<std::string, GlobalSettings::PLAYER_LEVEL_SLOTS> EDITOR_SAVED_LEVELS;
inline auto& EDITOR_SAVED_LEVELS_CLOUD_reduced = EDITOR_SAVED_LEVELS;

/// Stores the entry as it is given; the editor hands in its `reduced()` form.
void SaveUserLevelToSlot(int slotNumber, const IndividualUserGeneratedLevelEntry& entry);
std::optional<IndividualUserGeneratedLevelEntry> LoadUserLevelFromSlot(int slotNumber);
/// Cuts every slot down to its reduced form, in memory only.
void copy_saved_editor_levels_first_cloud_save_only();

} // namespace zuv::SaveDataManager
