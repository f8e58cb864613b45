/*
 * Opens the level kept in the preferences, if there is one, at the first call of a run.
 */
#include "editor/temp_save.h"

#include "core/level/preference_keys.h"
#include "editor/level_model.h"
#include "engine/storage/preferences.h"
#include "state/files/array_packer.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <vector>

namespace zuv::LevelEditorLevelGenerator {

bool read_temp_save() {
    if (temp_save_read) {
        return false;
    }
    // Set before the lookup, so a missing or unreadable level also uses up the run's one attempt.
    temp_save_read = true;
    if (!preferences().has(GlobalSettings::LEVEL_EDITOR_TEMP_SAVE)) {
        return false;
    }
    const std::vector<int> kept = PrefsArrayPacker::GetIntArray(GlobalSettings::LEVEL_EDITOR_TEMP_SAVE);
    // Checked before the editor is touched: values that make no level leave the disc as it was.
    const std::optional<Level> level = Level::from_values(kept);
    if (!level) {
        spdlog::warn("the editor's kept level is not a level and opens nothing");
        return false;
    }
    UpdateLevelFromArray(*level, true, false);
    return true;
}

} // namespace zuv::LevelEditorLevelGenerator
