#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// What the player has achieved on one community level.
struct Online_level_data_class {
    std::string id;
    bool taps_complete = false;
    bool time_complete = false;
    int taps_best_score = 0;
    float time_best_score = 0; ///< Seconds.
    bool tapsSolution = false;
    bool timeSolution = false;
    int rating = 0; ///< Whether the player likes it.
    int num_times_started = 0;

    std::string json() const;
    static std::optional<Online_level_data_class> from_json(std::string_view text);

    bool operator==(const Online_level_data_class&) const = default;
};

/// A list of played levels as it is stored: upload ids, and at the same places the JSON texts of their records.
struct PlayedLevelTexts {
    std::vector<std::string> ids;
    std::vector<std::string> details;

    static PlayedLevelTexts of(std::vector<std::string> ids, std::span<const Online_level_data_class> records);
    /// Replaces both lists by the complete pairs: an id without a readable record is dropped.
    void read_into(std::vector<std::string>& paired_ids, std::vector<Online_level_data_class>& records) const;
};

} // namespace zuv
