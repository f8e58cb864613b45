/*
 * Turns editor levels into JSON records and back through one shared field table, so that reading
 * and writing use the same keys.
 */
#include "state/records/editor_level_record.h"

#include "core/level/level_array.h"
#include "state/records/fields.h"

namespace zuv {

namespace {

Fields fields_of(IndividualUserGeneratedLevelEntry& entry) {
    return {{"levelName", &entry.levelName}, {"levelArray", &entry.levelArray}};
}

} // namespace

IndividualUserGeneratedLevelEntry IndividualUserGeneratedLevelEntry::reduced() const {
    IndividualUserGeneratedLevelEntry copy = *this;
    // Cuts off what follows the editable part; a shorter array is filled up with zeros to that
    // length.
    copy.levelArray.resize(level_index::editable_end);
    return copy;
}

std::string IndividualUserGeneratedLevelEntry::json() const {
    // The field table needs pointers to non-const members, hence the copy.
    IndividualUserGeneratedLevelEntry copy = *this;
    return write_record(fields_of(copy));
}

std::optional<IndividualUserGeneratedLevelEntry> IndividualUserGeneratedLevelEntry::from_json(std::string_view text) {
    IndividualUserGeneratedLevelEntry entry;
    return read_record(text, fields_of(entry)) ? std::optional(std::move(entry)) : std::nullopt;
}

} // namespace zuv
