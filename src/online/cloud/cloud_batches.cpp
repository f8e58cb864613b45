/*
 * Turns the played community levels and the unlocked solutions held by SaveDataManager into
 * comma-joined texts, and turns such texts back into checked records. Writing gathers the fields
 * of a batch first and joins them last; reading splits a batch, then checks it record by record
 * and gives up the whole batch at the first one it cannot read. The two directions are tied by
 * nothing but the order of the fields, so a change on one side needs the same change on the other.
 * The readers store nothing: they hand their records to the caller.
 */
#include "online/cloud/cloud_batches.h"

#include "state/store/played_levels.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace zuv::CLOUD_SAVE {

namespace {

/// One less than the batches could hold, as the cloud has always been sent.
constexpr std::size_t most_records = static_cast<std::size_t>(max_number_batches) * levels_per_batch - 1;
// The step by which a reader moves from record to record; it must equal the number of fields the
// matching writer inserts for one level, or later records are read from shifted positions.
constexpr std::size_t result_fields = 7;
constexpr std::size_t solution_fields = 3;

std::string_view flag_text(bool on) {
    return on ? "1" : "0";
}

/// The cloud reads "NaN" as an unknown best, and refuses any other value that is not a finite number.
std::string seconds_text(float seconds) {
    // Seven significant digits without trailing zeros: 12.5 gives "12.5", and a large value may
    // come out in exponent form, which read_number accepts as well.
    return std::isfinite(seconds) ? fmt::format("{:.7g}", seconds) : "NaN";
}

// Nothing is escaped, so a field must not contain a comma. A batch without fields becomes an empty
// text and still counts as a batch.
std::vector<std::string> joined(const std::vector<std::vector<std::string>>& batches) {
    std::vector<std::string> texts;
    texts.reserve(batches.size());
    for (const std::vector<std::string>& fields : batches) {
        texts.push_back(fmt::format("{}", fmt::join(fields, ",")));
    }
    return texts;
}

// Empty fields are kept, so "a,,b" gives three parts and "a," gives two. Only an empty text gives
// none, which lets an empty batch read as zero records rather than as one broken record.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Upper and lower case are alike, so "True" is read as well as "1". Other texts, "NaN" among them,
// give none and so break the record.
std::optional<bool> read_flag(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    return std::nullopt;
}

// The whole text must be the number: "12x", " 12" and "+12" give none, as does a value too large
// for the type. from_chars also parses "inf" and "nan", hence the separate check for finite
// values.
template <typename Number>
std::optional<Number> read_number(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

/// The field, or its stand-in for an unknown value.
const std::string& known(const std::string& field, const std::string& stand_in, std::size_t record, const char* what,
                         const std::string& id) {
    if (field != "NaN") {
        return field;
    }
    spdlog::info("cloud record {} ({}): {} unknown, taken as {}", record, id, what, stand_in);
    return stand_in;
}

} // namespace

// Record i goes to batch i / 500: levels 0 to 499 fill batch 0 and level 500 opens batch 1. The
// list starts with one batch, so a player without levels still gets one, empty, and callers may
// use the first element unasked.
std::vector<std::string> completed_levels_batches(int increment) {
    const auto& played = SaveDataManager::online_levels_played_details;
    const std::size_t count = played.size() > most_records + 1 ? most_records : played.size();
    std::vector<std::vector<std::string>> batches(1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t batch = i / levels_per_batch;
        if (batch == batches.size()) {
            batches.emplace_back();
        }
        const Online_level_data_class& level = played[i];
        batches[batch].insert(batches[batch].end(),
                              {level.id, std::string(flag_text(level.taps_complete)),
                               std::string(flag_text(level.time_complete)), std::to_string(level.taps_best_score),
                               seconds_text(level.time_best_score), std::to_string(level.rating),
                               std::to_string(increment)});
    }
    return joined(batches);
}

// Taps solutions take the positions from 0, and time solutions go on where those end. With 300 of
// each, time[199] has position 499 and falls in batch 0, while time[200] opens batch 1.
std::vector<std::string> unlocked_solutions_batches() {
    const auto& taps = SaveDataManager::online_taps_solutions_unlocked;
    const auto& time = SaveDataManager::online_time_solutions_unlocked;
    std::vector<std::vector<CloudSolution>> records(1);
    const auto batch_of = [&records](std::size_t position) -> std::vector<CloudSolution>& {
        const std::size_t batch = position / levels_per_batch;
        if (batch >= records.size()) {
            records.resize(batch + 1);
        }
        return records[batch];
    };
    for (std::size_t k = 0; k < taps.size() && k <= most_records; ++k) {
        batch_of(k).push_back({taps[k], true, false});
    }
    // A merged time solution still uses up its position, so a batch can hold fewer than 500
    // records. A level whose taps record lies in an earlier batch gets a second record with only
    // the time flag set; readers must therefore treat a cleared flag as "nothing said", not as
    // "locked".
    for (std::size_t j = 0; j < time.size() && taps.size() + j <= most_records; ++j) {
        std::vector<CloudSolution>& batch = batch_of(taps.size() + j);
        const auto same = std::ranges::find(batch, time[j], &CloudSolution::id);
        if (same != batch.end()) {
            same->time = true;
        } else {
            batch.push_back({time[j], false, true});
        }
    }
    std::vector<std::vector<std::string>> batches;
    for (const std::vector<CloudSolution>& batch : records) {
        std::vector<std::string>& fields = batches.emplace_back();
        for (const CloudSolution& solution : batch) {
            fields.insert(fields.end(),
                          {solution.id, std::string(flag_text(solution.taps)), std::string(flag_text(solution.time))});
        }
    }
    return joined(batches);
}

std::optional<std::vector<CloudResult>> read_completed_levels(const std::string& batch) {
    static const std::string fifty = "50";
    static const std::string five_hundred = "500";
    static const std::string zero = "0";
    const std::vector<std::string> parts = split(batch);
    std::vector<CloudResult> results;
    // Only whole records are visited: 15 parts give records at 0 and 7, and the last part is left
    // over.
    for (std::size_t at = 0; at + result_fields <= parts.size(); at += result_fields) {
        const std::size_t record = at / result_fields;
        const std::string& id = parts[at];
        const auto taps = read_flag(parts[at + 1]);
        const auto time = read_flag(parts[at + 2]);
        // "NaN" is replaced in the bests and the rating only; in a flag or in the increment it
        // makes the batch unreadable.
        const auto best_taps = read_number<int>(known(parts[at + 3], fifty, record, "best taps", id));
        const auto best_time = read_number<float>(known(parts[at + 4], five_hundred, record, "best time", id));
        const auto rating = read_number<int>(known(parts[at + 5], zero, record, "like", id));
        const auto increment = read_number<int>(parts[at + 6]);
        if (!taps || !time || !best_taps || !best_time || !rating || !increment) {
            spdlog::error("cloud record {} cannot be read", record);
            return std::nullopt;
        }
        // A record without an id is dropped only after its other fields were checked, so it can
        // still fail the batch.
        if (!id.empty()) {
            results.push_back({id, *taps, *time, *best_taps, *best_time, *rating, *increment});
        }
    }
    return results;
}

std::optional<std::vector<CloudSolution>> read_unlocked_solutions(const std::string& batch) {
    const std::vector<std::string> parts = split(batch);
    std::vector<CloudSolution> solutions;
    for (std::size_t at = 0; at + solution_fields <= parts.size(); at += solution_fields) {
        const auto taps = read_flag(parts[at + 1]);
        const auto time = read_flag(parts[at + 2]);
        if (!taps || !time) {
            spdlog::error("cloud solution record {} cannot be read", at / solution_fields);
            return std::nullopt;
        }
        if (!parts[at].empty()) {
            solutions.push_back({parts[at], *taps, *time});
        }
    }
    return solutions;
}

// A total of 0 gives 0% instead of a division by zero. 1 of 3 gives 33%, 1 of 8 is 12.5 and gives
// 12%, 3 of 8 is 37.5 and gives 38%.
std::string progress_text(const std::string& label, int batch, int total) {
    // The default rounding of the floating-point unit takes halves to the even neighbour.
    const double percent = total == 0 ? 0 : std::nearbyint(batch * 100.0 / total);
    return fmt::format("{} {:.0f}%", label, percent);
}

} // namespace zuv::CLOUD_SAVE
