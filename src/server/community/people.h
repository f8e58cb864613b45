#pragma once

#include "server/community/bands.h"

#include <nlohmann/json_fwd.hpp>
#include <soci/soci.h>

#include <cstdint>
#include <vector>

namespace zuv::server {

/// Creators' records, in the order given: public name and id, quality, levels, ranks, plays and colour. User names
/// never appear. Unknown players are left out.
nlohmann::ordered_json creator_records(soci::session& sql, const std::vector<std::int64_t>& creators);

/// Players' records in the top players' list, in the order given.
nlohmann::ordered_json top_player_records(soci::session& sql, const std::vector<std::int64_t>& players,
                                          const Band_Thresholds& bands);

/// The caller's own record, which exists for every player.
nlohmann::ordered_json own_player_record(soci::session& sql, std::int64_t player, const Band_Thresholds& bands);

/// Players by their score, which weighs each completion by its level's band.
std::vector<std::int64_t> top_players(soci::session& sql, int limit);

/// Creators by the likes of their levels.
std::vector<std::int64_t> top_creators(soci::session& sql, int limit);

} // namespace zuv::server
