#pragma once

#include <nlohmann/json_fwd.hpp>
#include <soci/soci.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zuv::server {

/// The number of records that a list answers at most.
inline constexpr int list_length = 90;
/// The number of players whose results a level record carries at most.
inline constexpr int record_players = 100;

/// The difficulty of a level: how many starts each completion took.
/// `prefix` names the level row, such as "l.".
std::string difficulty_sql(const std::string& prefix);

/// Whether level records carry their players' lists (names, times, taps, reactions and likers).
enum class PLAYER_LISTS { carried, left_out };

/// The level records of the given levels, in their order; deleted and unknown levels are left out.
nlohmann::ordered_json level_records(soci::session& sql, const std::vector<std::int64_t>& levels,
                                     PLAYER_LISTS lists = PLAYER_LISTS::carried);

/// The ids of the levels that a query with one integer parameter, then a limit, answers.
std::vector<std::int64_t> level_ids(soci::session& sql, const std::string& query, std::int64_t parameter, int limit);

/// The id of a stored, not deleted level, or 0.
std::int64_t level_id(soci::session& sql, const std::string& upload_id);

/// "2027-01-15T08:00:00.000Z"
std::string iso_date(std::int64_t ms);

} // namespace zuv::server
