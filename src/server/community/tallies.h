#pragma once

#include "server/database/database.h"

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

/// The rank of a player with no likes, or no score: none, which the game shows as "--".
inline constexpr int unranked = 9999999;

/// 1 + the number of players with more; `unranked` for a value of 0 or less, which ranks nobody.
int creator_rank(soci::session& sql, std::int64_t likes);
int player_rank(soci::session& sql, std::int64_t score);
/// The same for several at once, in their order.
std::vector<int> creator_ranks(soci::session& sql, const std::vector<std::int64_t>& likes);
std::vector<int> player_ranks(soci::session& sql, const std::vector<std::int64_t>& scores);

/// The week's likes of each level, for the trending list: kept in `recent_likes` as likes come and go, from the
/// moment in the `recent_likes_since` tally on, which moves on a minute at a time.
inline constexpr std::string_view recent_likes_since = "recent_likes_since";
/// A like given (`delta` 1) or taken back (-1); `created` is when it was given.
void count_recent_like(soci::session& sql, std::int64_t level, std::int64_t created, int delta);
/// Moves the start to the last whole minute not after `since` and takes out the likes that it passed. Of two
/// processes that find it behind, the one that moves it takes them out.
void move_recent_likes(soci::session& sql, DATABASE_KIND kind, std::int64_t since);

/// Counts everything again from the levels and players themselves: for a new schema, or after a bulk load that
/// wrote the rows directly.
void recount_tallies(soci::session& sql);
/// The same for the week's likes of each level.
void recount_recent_likes(soci::session& sql);

} // namespace zuv::server
