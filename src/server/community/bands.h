#pragma once

#include <soci/soci.h>

#include <array>
#include <string>
#include <string_view>

namespace zuv::server {

/// The difficulty bands of community levels, easiest first. Auto levels have no taps target.
enum class BAND : int { auto_play = 0, easy = 1, medium = 2, hard = 3, harder = 4, extreme = 5 };
inline constexpr int band_count = 6;

/// What one completion in each band weighs in a player's score.
inline constexpr std::array<int, band_count> band_weights = {1, 1, 2, 3, 4, 5};

/// The upper bounds of the medium, hard, harder and extreme bands' predecessors, from the remote settings.
struct Band_Thresholds {
    std::int64_t medium = 10;
    std::int64_t hard = 52;
    std::int64_t harder = 200;
    std::int64_t extreme = 500;
};

Band_Thresholds band_thresholds(soci::session& sql);

/// A SQL expression of a level row `l` giving its band's number. The thresholds are numbers of the settings, never
/// text of a request.
std::string band_sql(const Band_Thresholds& thresholds);

/// A SQL expression giving a completion's weight in a player's score.
std::string weight_sql(const Band_Thresholds& thresholds);

} // namespace zuv::server
