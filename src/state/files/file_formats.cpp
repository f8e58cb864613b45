/*
 * Ties each save file to the functions that copy it out of the store, load it back and migrate it.
 * A snapshot reads the store when it is called and returns a function that owns its copies, so the
 * background writer can run that later while the store goes on changing.
 */
#include "state/files/file_formats.h"

#include "state/files/migration.h"
#include "state/records/general_record.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"

namespace zuv {

namespace {

using namespace SaveDataManager;
using Contents = BackgroundWriter::Contents;

Contents snapshot_general() {
    // The prepared text stays in the store as well; the returned function holds its own copy.
    GENERAL_DATA_OBJECT_STRING = GENERAL_DATA_CLASS::prepare_general_data_to_SAVE();
    return [text = GENERAL_DATA_OBJECT_STRING] { return text; };
}

bool load_general(const std::string& text) {
    return GENERAL_DATA_CLASS::get_general_data_to_LOAD(text);
}

// The fields point into `played`, which must outlive them. Reading and writing both use this list,
// so the names in the file cannot drift apart.
Fields played_fields(PlayedLevelTexts& played) {
    return {{"online_levels_completed", &played.ids}, {"online_levels_completed_details", &played.details}};
}

Contents snapshot_played() {
    // Only the copying happens now; turning the levels into text is left to the thread that calls
    // the result.
    return [ids = online_levels_played, records = online_levels_played_details] {
        PlayedLevelTexts played = PlayedLevelTexts::of(ids, records);
        return write_record(played_fields(played));
    };
}

bool load_played(const std::string& text) {
    // Read into a local first, so a text that is refused leaves the played levels as they were.
    PlayedLevelTexts played;
    if (!read_record(text, played_fields(played))) {
        return false;
    }
    played.read_into(online_levels_played, online_levels_played_details);
    return true;
}

Fields solution_fields(std::vector<std::string>& taps, std::vector<std::string>& time) {
    return {{"online_taps_solutions_unlocked", &taps}, {"online_time_solutions_unlocked", &time}};
}

Contents snapshot_solutions() {
    // Mutable because the fields take non-const pointers, even for writing.
    return [taps = online_taps_solutions_unlocked, time = online_time_solutions_unlocked]() mutable {
        return write_record(solution_fields(taps, time));
    };
}

bool load_solutions(const std::string& text) {
    return read_record(text, solution_fields(online_taps_solutions_unlocked, online_time_solutions_unlocked));
}

Contents snapshot_progress() {
    return [text = OFFLINE_LEVEL_PROGRESS] { return text; };
}

// The rows must follow the order of SaveFile, whose number is the index. A row left out would
// still compile, as an entry with null functions.
constexpr std::array<FileFormat, all_save_files.size()> formats{{
    {true, CloudPayload::general, snapshot_general, load_general, migrate_general_data},
    {false, std::nullopt, snapshot_played, load_played, migrate_played_levels},
    {true, std::nullopt, snapshot_solutions, load_solutions, migrate_solutions},
    {true, CloudPayload::progress, snapshot_progress, replace_progress, migrate_progress},
}};

} // namespace

const FileFormat& format_of(SaveFile file) {
    return formats.at(static_cast<std::size_t>(file));
}

} // namespace zuv
