#pragma once

#include "community/lists/people_lists.h"

#include <optional>
#include <string_view>

/// A result that the service lost, seen when a leaderboard shows the player worse than the saved best, is sent again
/// as the leaderboard's page is built.
namespace zuv::Create_Buttons {

/// The comparison steps of the two checks, each logged as it is made: the saved best when it beats the board's value
/// (`open_place`: the board has room for a time that it does not show).
std::optional<float> compare_times(float time_to_compare, float saved_total, bool open_place);
std::optional<int> compare_level(int level_to_compare, int saved_level);

/// The speedrun total to send again: the saved best total when the board shows the player worse than it, or
/// does not list the player while its last row is worse or empty. Nothing without a saved total.
std::optional<float> speedrun_time_to_send_again(const CompetitionRecord& board, std::string_view player,
                                                 float saved_total);
/// The furthest endurance level to send again: the saved one when the board shows the player lower, or does not
/// list the player while its last row is lower. Nothing without a saved level.
std::optional<int> endurance_level_to_send_again(const CompetitionRecord& board, std::string_view player,
                                                 int saved_level);
/// The checks run as each leaderboard page is built: a result that the service lost is sent again.
void check_whether_to_upload_speedrun_time_again();
void check_whether_to_upload_endurance_best_level_again();

} // namespace zuv::Create_Buttons
