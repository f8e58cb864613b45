/*
 * Turns the store into the text of the general record and back, with the shared field list doing
 * most of the work. The played levels of the competition live in two vectors, so they pass through
 * `PlayedLevelTexts` and a pair of packed strings that are added as the last two fields.
 */
#include "state/records/general_record.h"

#include "state/files/array_packer.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/played_levels.h"

#include <algorithm>

namespace zuv::GENERAL_DATA_CLASS {

namespace {

using namespace SaveDataManager;

struct PackedLists {
    std::string ids;
    std::string details;
};

// Extends a copy, so the shared list stays as it is. The two added fields point into
// `competition`, which must outlive the result.
Fields all_fields(PackedLists& competition) {
    Fields all = fields();
    all.push_back({competition_ids_key, &competition.ids});
    all.push_back({competition_details_key, &competition.details});
    return all;
}

} // namespace

std::string prepare_general_data_to_SAVE() {
    const PlayedLevelTexts played = PlayedLevelTexts::of(olympus_levels_played, olympus_levels_played_details);
    PackedLists competition{PrefsArrayPacker::set_string_array(played.ids),
                            PrefsArrayPacker::set_string_array(played.details)};
    return write_record(all_fields(competition));
}

bool is_valid(std::string_view text) {
    return is_record(text, fields());
}

bool get_general_data_to_LOAD(std::string_view text) {
    PackedLists competition;
    if (!read_record(text, all_fields(competition))) {
        return false;
    }
    // The packed texts are filled only by the read above, and a refused text has already returned
    // with both level lists untouched.
    const PlayedLevelTexts played{PrefsArrayPacker::get_string_array(competition.ids),
                                  PrefsArrayPacker::get_string_array(competition.details)};
    played.read_into(olympus_levels_played, olympus_levels_played_details);
    // The run has nine levels; a file that claims more would have the pages read past their lists.
    ENDURANCE_FURTHEST_LEVEL = std::clamp(ENDURANCE_FURTHEST_LEVEL, 0, FOCUS_first_to_finish::level_count);
    return true;
}

} // namespace zuv::GENERAL_DATA_CLASS
