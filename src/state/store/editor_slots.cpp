/*
 * Moves editor levels between their records and the JSON text in the save slots; a slot without
 * usable text loads as no entry.
 */
#include "state/store/editor_slots.h"

#include "state/store/changes.h"

namespace zuv::SaveDataManager {

void SaveUserLevelToSlot(int slotNumber, const IndividualUserGeneratedLevelEntry& entry) {
    set_entry_and_mark(EDITOR_SAVED_LEVELS, slotNumber, entry.json());
}

std::optional<IndividualUserGeneratedLevelEntry> LoadUserLevelFromSlot(int slotNumber) {
    const std::string* text = entry_at(EDITOR_SAVED_LEVELS, slotNumber);
    return text ? IndividualUserGeneratedLevelEntry::from_json(*text) : std::nullopt;
}

void copy_saved_editor_levels_first_cloud_save_only() {
    for (std::string& text : EDITOR_SAVED_LEVELS) {
        // A slot whose text cannot be read as an entry is skipped and keeps its text.
        if (const auto entry = IndividualUserGeneratedLevelEntry::from_json(text)) {
            text = entry->reduced().json();
        }
    }
}

} // namespace zuv::SaveDataManager
