#pragma once

#include <string>

/// The two pop-ups of a community level's players, built from the current level's statics once its scores have
/// arrived: the details of one of my own levels, and the leaderboard of a level being played.
namespace zuv {
struct LevelRecord;
}

namespace zuv::POP_UP_generic {

/// One of my uploaded levels: its counts, targets and reaction summary, the players who completed it, and delete,
/// promote, play and close.
void my_level_details();
/// Who completed the level being played, with my like on my own row, follow or unfollow of its creator and
/// promotion. Neither argument is read: the statics say which level it is.
void level_leaderboard(int type, const std::string& level_id);

} // namespace zuv::POP_UP_generic

namespace zuv::level_details {

/// "mm:ss:hh" of a time in seconds, the hundredths rounded half to even.
std::string format_time(float seconds);
/// The share of completions that liked the level, in per cent; 0 before anyone has completed it.
int quality(int likes, int completions);
/// Puts a level's completing players into the current level's lists, the times and taps only as far as the service
/// sent them, so that a player it sent none for shows none.
void store_players_lists(const LevelRecord& level);

} // namespace zuv::level_details
