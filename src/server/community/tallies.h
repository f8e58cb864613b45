#pragma once

#include <soci/soci.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace zuv::server {

/// Figures kept as they change, so that counts and ranks do not pass over every level or player: the number of live
/// levels and of creators with one, and how many players hold each creator's likes and each player's score.
namespace tally {
inline constexpr std::string_view live_levels = "live_levels";
inline constexpr std::string_view creators = "creators";
} // namespace tally

std::int64_t tally_value(soci::session& sql, std::string_view name);

/// After a level of the creator has been stored, or deleted.
void count_level_added(soci::session& sql, std::int64_t creator);
void count_level_removed(soci::session& sql, std::int64_t creator);

/// Moves a player's creator likes or score, and their place among the others, by `delta`.
void shift_creator_likes(soci::session& sql, std::int64_t player, std::int64_t delta);
void shift_player_score(soci::session& sql, std::int64_t player, std::int64_t delta);

/// 1 + the number of players with more.
int creator_rank(soci::session& sql, std::int64_t likes);
int player_rank(soci::session& sql, std::int64_t score);
/// The same for several at once, in their order.
std::vector<int> creator_ranks(soci::session& sql, const std::vector<std::int64_t>& likes);
std::vector<int> player_ranks(soci::session& sql, const std::vector<std::int64_t>& scores);

/// Counts everything again from the levels and players themselves: for a new schema, or after a bulk load that
/// wrote the rows directly.
void recount_tallies(soci::session& sql);

} // namespace zuv::server
