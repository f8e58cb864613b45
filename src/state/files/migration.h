#pragma once

/// What a save file holds when it is made anew: its first-run values, and over them whatever an older save system,
/// which kept everything in preferences, has left on the device.
namespace zuv::SaveDataManager {

void migrate_general_data();
void migrate_played_levels();
void migrate_solutions();
void migrate_progress();

/// Makes the general cloud payload from those preferences alone, leaving the store as it is.
void CLOUD_SAVE_SERIALIZE_GENERAL_DATA();

} // namespace zuv::SaveDataManager
