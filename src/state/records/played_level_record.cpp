/*
 * Converts played levels to JSON texts and back, through one field list that serves both
 * directions. Lists of levels travel as two parallel lists of texts, and reading them back keeps
 * only the pairs that are whole.
 */
#include "state/records/played_level_record.h"

#include "state/records/fields.h"

#include <algorithm>

namespace zuv {

namespace {

Fields fields_of(Online_level_data_class& level) {
    return {
        {"id", &level.id},
        {"taps_complete", &level.taps_complete},
        {"time_complete", &level.time_complete},
        {"taps_best_score", &level.taps_best_score},
        {"time_best_score", &level.time_best_score},
        {"tapsSolution", &level.tapsSolution},
        {"timeSolution", &level.timeSolution},
        {"rating", &level.rating},
        {"num_times_started", &level.num_times_started},
    };
}

} // namespace

std::string Online_level_data_class::json() const {
    // The fields need pointers that can be written through, which a const object cannot give, so a
    // copy is written.
    Online_level_data_class copy = *this;
    return write_record(fields_of(copy));
}

std::optional<Online_level_data_class> Online_level_data_class::from_json(std::string_view text) {
    Online_level_data_class level;
    return read_record(text, fields_of(level)) ? std::optional(std::move(level)) : std::nullopt;
}

PlayedLevelTexts PlayedLevelTexts::of(std::vector<std::string> ids, std::span<const Online_level_data_class> records) {
    PlayedLevelTexts texts{.ids = std::move(ids)};
    for (const Online_level_data_class& record : records) {
        texts.details.push_back(record.json());
    }
    return texts;
}

void PlayedLevelTexts::read_into(std::vector<std::string>& paired_ids,
                                 std::vector<Online_level_data_class>& records) const {
    paired_ids.clear();
    records.clear();
    // Stops at the shorter list: three ids with two details give at most two pairs. Id and record
    // are added together, so both results stay equally long. `paired_ids` must not be one of this
    // object's own lists, which the clearing above would empty.
    for (std::size_t index = 0; index < std::min(ids.size(), details.size()); ++index) {
        std::optional<Online_level_data_class> record = Online_level_data_class::from_json(details[index]);
        if (record && !ids[index].empty()) {
            paired_ids.push_back(ids[index]);
            records.push_back(std::move(*record));
        }
    }
}

} // namespace zuv
