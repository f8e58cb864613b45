#pragma once

#include <optional>
#include <string>
#include <vector>

/// The texts in which the played community levels and their unlocked solutions travel to and from the cloud: records
/// of a fixed number of fields, all joined by ",", at most `levels_per_batch` records a batch.
namespace zuv::CLOUD_SAVE {

inline constexpr int levels_per_batch = 500;
inline constexpr int max_number_batches = 1000;

/// One played level as the cloud hands it back.
struct CloudResult {
    std::string id;
    bool taps_complete = false;
    bool time_complete = false;
    int taps_best_score = 0;
    float time_best_score = 0;
    int rating = 0;
    int increment = 0;
};

struct CloudSolution {
    std::string id;
    bool taps = false;
    bool time = false;
};

/// The played community levels, each carrying `increment`; at least one batch, which may be empty.
std::vector<std::string> completed_levels_batches(int increment);
/// The unlocked solutions, a level's two in one record where they fall in one batch; at least one batch.
std::vector<std::string> unlocked_solutions_batches();

/// A downloaded batch, every record checked; none when any record is broken. Unknown bests ("NaN") become 50 taps,
/// 500 seconds and no like; a partial record at the end is ignored.
std::optional<std::vector<CloudResult>> read_completed_levels(const std::string& batch);
std::optional<std::vector<CloudSolution>> read_unlocked_solutions(const std::string& batch);

/// A stage's label with its progress: "label 33%".
std::string progress_text(const std::string& label, int batch, int total);

} // namespace zuv::CLOUD_SAVE
