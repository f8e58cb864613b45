/*
 * Writes the progress on the built-in levels as nested JSON, worlds holding lists of levels, and
 * reads it back into arrays of fixed size. A field list handles the members of one level, while
 * the nesting around it is built and walked by hand.
 */
#include "state/records/progress_record.h"

#include "state/records/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zuv {

namespace {

constexpr char worlds_key[] = "offlineSaveData";
constexpr char levels_key[] = "individuals";
constexpr char bits_key[] = "currencyCollected";

Fields fields_of(IndividualSaveDataEntry& entry) {
    return {
        {"completed", &entry.completed},         {"tapsComplete", &entry.tapsComplete},
        {"timeComplete", &entry.timeComplete},   {"timeRecord", &entry.timeRecord},
        {"tapsRecord", &entry.tapsRecord},       {"tapsSolution", &entry.tapsSolution},
        {"timeSolution", &entry.timeSolution},   {"times_completed", &entry.times_completed},
        {"times_started", &entry.times_started},
    };
}

} // namespace

std::string ProgressSaveEntry::json() const {
    IndividualSaveDataEntry entry;
    // One list serves all levels: it points to `entry`, into which each level is copied before it
    // is written.
    const Fields fields = fields_of(entry);
    nlohmann::ordered_json worlds;
    for (const GroupSaveDataEntry& group : offlineSaveData) {
        nlohmann::ordered_json& levels = worlds.emplace_back()[levels_key];
        for (const IndividualSaveDataEntry& level : group.individuals) {
            entry = level;
            levels.push_back(write_fields(fields));
        }
    }

    // The big member goes in last, because an ordered object copies its members as it grows.
    nlohmann::ordered_json record{
        {worlds_key, nullptr}, {"onlineSaveData", nlohmann::ordered_json::array()}, {bits_key, currencyCollected}};
    // The null has held the first place for this key, so the assignment fills it without changing
    // the order of the members.
    record[worlds_key] = std::move(worlds);
    return json_text(record);
}

std::optional<ProgressSaveEntry> ProgressSaveEntry::from_json(std::string_view text) {
    const nlohmann::json record = parse_json(text);
    const std::span<const nlohmann::json> worlds = array_member(record, worlds_key);
    // Text that is not JSON ends here too, since it yields no array. An empty list counts as no
    // record.
    if (worlds.empty()) {
        return std::nullopt;
    }

    ProgressSaveEntry progress;
    read_fields(record, {{bits_key, &progress.currencyCollected}});
    // Surplus worlds in the text are ignored. With fewer, say two, the entries from 2 on keep
    // their defaults.
    for (std::size_t world = 0; world < std::min(worlds.size(), progress.offlineSaveData.size()); ++world) {
        const std::span<const nlohmann::json> levels = array_member(worlds[world], levels_key);
        auto& entries = progress.offlineSaveData[world].individuals;
        for (std::size_t level = 0; level < std::min(levels.size(), entries.size()); ++level) {
            read_fields(levels[level], fields_of(entries[level]));
        }
    }
    return progress;
}

} // namespace zuv
