#pragma once

#include "server/database/database.h"

#include <soci/soci.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuv::server {

inline constexpr int promotion_slot_count = 9;
inline constexpr int speedrun_level_count = 6;
inline constexpr int endurance_level_count = 9;
inline constexpr int collection_level_count = 9;
/// The rows of a leaderboard answer; rows without a player are padded.
inline constexpr int leaderboard_rows = 11;
/// The places that win a reward, `FOCUS_REWARD_1` to `FOCUS_REWARD_10`.
inline constexpr int rewarded_places = 10;

enum class BOARD : int { speedrun = 1, endurance = 2 };

struct Competition {
    int number = 0;
    std::int64_t started = 0;
    std::int64_t ends = 0;
    bool settled = false;
    std::vector<std::string> speedrun;
    std::vector<std::string> endurance;
    std::vector<std::string> collection;
    std::string speedrun_winner;
    std::string endurance_winner;
};

/// Opens competition `number` from now for `COMPETITION_DAYS`, with its levels drawn from the community's.
void start_competition(soci::session& sql, int number, std::int64_t now_ms);

/// The competition with the highest number.
std::optional<Competition> latest_competition(soci::session& sql);
std::optional<Competition> competition(soci::session& sql, int number);
std::vector<Competition> settled_competitions(soci::session& sql);

/// Ends every competition whose time is up and opens the next. Each one is settled by exactly one caller, whichever
/// process gets there first: it pays the rewards and records the winners once. Answers the running competition.
Competition running_competition(soci::session& sql, DATABASE_KIND kind, std::int64_t now_ms);

struct Board_Row {
    std::string name;
    std::int64_t player = 0;
    int score = 0;
};

/// Best first: the lowest time of a speedrun, the furthest level of an endurance run.
std::vector<Board_Row> leaderboard(soci::session& sql, int competition, BOARD board, int limit);

} // namespace zuv::server
