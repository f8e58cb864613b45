#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The creators, players and competition boards that the community pages show, each list absent until its section
// has first been loaded and then only ever replaced whole.

namespace zuv {

struct CreatorRecord {
    std::string player_name;
    /// What a search of the creator's levels looks for.
    std::string player_ID;
    int player_quality = 0;
    int player_number_levels = 0;
    /// The upload ids of the creator's levels; empty when the service sent none.
    std::vector<std::string> player_level_IDs;
    int creator_ranking = 0;
    float creator_difficulty = 0;
    int creator_total_level_plays = 0;
    /// The creator's profile colour number.
    int colour = 0;
    int player_ranking = 0;
};

/// Community levels completed in each difficulty band, the hardest first.
struct BandCompletions {
    int ultimate_completed = 0;
    int harder_completed = 0;
    int hard_completed = 0;
    int medium_completed = 0;
    int easy_completed = 0;
    int auto_completed = 0;
};

struct TopPlayerRecord {
    std::string player_name;
    std::string player_ID;
    int player_ranking = 0;
    BandCompletions completed;
};

/// The player's own record as the service keeps it.
struct MyPlayerRecord {
    int creator_quality = 0;
    int creator_score = 0;
    int player_score = 0;
    int uncollected_deltas = 0;
    int creator_number_levels = 0;
    /// The names of the players who follow this one; empty when the service sent none.
    std::vector<std::string> followers;
    int creator_ranking = 0;
    int player_ranking = 0;
    int creator_level_total_plays = 0;
    int creator_total_likes = 0;
    BandCompletions completed;
    /// Levels that reached first place.
    int num_top_levels = 0;
    int num_speedrun_wins = 0;
    int num_endurance_wins = 0;
    /// Days as the title holder.
    int num_days_goo = 0;
    bool blocked_acount = false;
};

/// The board of a competition: its number, the ids of its levels and the eleven rows of its leaderboard. A speedrun
/// row has a total time in seconds, an endurance row the furthest level reached.
struct CompetitionRecord {
    static constexpr int level_count = 6;
    static constexpr int row_count = 11;

    /// The running competition's number; the finished one shown with its winners is one less.
    int NUM = 0;
    std::array<std::string, level_count> level_ID;
    std::array<std::string, row_count> winner_name;
    std::array<float, row_count> winner_time{};
    std::array<int, row_count> winner_furthest{};
};

namespace Explore_Manager {

template <typename Record>
using RecordList = std::optional<std::vector<Record>>;

inline RecordList<CreatorRecord> TOP_CREATOR_;
inline RecordList<CreatorRecord> FOLLOWING_CREATOR_;
/// What the last check of a creator's name found, kept apart from the followed creators.
inline RecordList<CreatorRecord> CHECKED_CREATOR_;
inline RecordList<TopPlayerRecord> TOP_PLAYER_;
/// The player's own record, the list's one entry; empty when the service has none.
inline RecordList<MyPlayerRecord> MY_;
/// Each holds the board of the running competition of its kind as its one entry, and is empty while none is held.
inline RecordList<CompetitionRecord> SPEEDRUN_;
inline RecordList<CompetitionRecord> FIRST_TO_FINISH_;

} // namespace Explore_Manager
} // namespace zuv
