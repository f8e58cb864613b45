#pragma once

#include "protocol/sections.h"
#include "server/community/bands.h"
#include "server/events/event_table.h"

#include <nlohmann/json_fwd.hpp>
#include <soci/soci.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the lists of levels and players that the game loads are made of: an answer under the list's key, and the
/// levels or players found by one query.
namespace zuv::server {

/// The answer that carries `list` under the key of that list.
nlohmann::ordered_json section(protocol::ONLINE_LEVEL_MODE mode, nlohmann::ordered_json list);

/// The parameters of a list query, bound in this order: the text, the number, then the limit.
struct Query_Values {
    std::optional<std::string> text;
    std::optional<std::int64_t> number;
};

/// The ids that the query finds, at most `limit` of them.
std::vector<std::int64_t> ids(soci::session& sql, const std::string& query, const Query_Values& values, int limit);

/// The records of these levels, with all their players' lists.
nlohmann::ordered_json records(Event_Context& event, const std::vector<std::int64_t>& levels);
/// The lists that the game loads on its way into the community pages, where it shows each level as a tile and reads
/// none of the players' lists; a popular level's players would make up most of the answer.
nlohmann::ordered_json tile_records(Event_Context& event, const std::vector<std::int64_t>& levels);

/// The live levels of a band in that order, at most `limit` of them.
std::vector<std::int64_t> band_levels(Event_Context& event, BAND band, const std::string& order, int limit);
/// The stored levels among these upload ids, in their order.
std::vector<std::int64_t> level_ids_of(soci::session& sql, const std::vector<std::string>& upload_ids);
/// The levels that the title holder touched in that competition, in the order of the days.
std::vector<std::int64_t> touched_levels(soci::session& sql, int number);

} // namespace zuv::server
