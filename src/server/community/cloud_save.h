#pragma once

#include "server/context.h"

#include <soci/soci.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zuv::server {

/// The longest level id that a cloud result keeps.
inline constexpr std::size_t longest_cloud_id = 40;
/// Records in one cloud batch.
inline constexpr int cloud_batch_records = 500;

/// One level's result as the cloud keeps it. Absent bests are unknown ("NaN" in a batch).
struct Cloud_Result {
    std::string upload_id;
    bool taps_met = false;
    bool time_met = false;
    std::optional<int> best_taps;
    std::optional<double> best_time;
    int liked = 0;
    bool played = false;
    bool taps_unlocked = false;
    bool time_unlocked = false;
};

/// Merges a result into the caller's cloud: the lowest taps and time are kept and a flag once set stays set. A result
/// outlives its level, so that the cloud's count stays the game's.
void merge_cloud_result(soci::session& sql, std::int64_t player, const Cloud_Result& result, int increment);

/// Counts one more upload of the caller's cloud save and answers the new count.
int next_cloud_increment(soci::session& sql, std::int64_t player);

} // namespace zuv::server
