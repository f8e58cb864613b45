#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// One community level as a list of the service gave it. A field the record lacked keeps its value below: 55555 for
/// the targets (0 is a real taps target) and -1 for a level that is not verified.
struct LevelRecord {
    std::string levelName;
    std::string creatorName;
    /// The level's identity everywhere: its file, its played record, its likes.
    std::string uploadId;
    std::string entryId;
    /// Its likes.
    int ratings = 0;
    float quality = 0;
    int times_completed = 0;
    int times_started = 0;
    // What the level analysis counted at the upload.
    int contains1_bounce = 0;
    int contains2_zoom = 0;
    int contains3_explode = 0;
    int contains4_float = 0;
    int contains5_warp = 0;
    int contains6_sticky = 0;
    int contains7_fade = 0;
    /// The creator's taps and time at the upload: the level's targets. 0 taps means the level needs no taps.
    int upload_taps = 55555;
    float upload_time = 55555;
    int creator_quality = 0;
    float difficulty = 0;
    // The players who completed or liked it, with each completing player's time in hundredths, taps and reaction
    // (0 for none) in the order of `players_completed`, as many as there are names. Only read where the player's own
    // levels, the pause or the results are shown; elsewhere, and for a list the service did not send, each holds one
    // empty entry, which is nobody (`player_count`, `lists_player`).
    std::vector<std::string> players_completed;
    std::vector<std::string> players_liked;
    std::vector<int> players_time;
    std::vector<int> players_taps;
    std::vector<int> players_reactions;
    /// How many of the first players the service sent a time and taps for; those of the others are padding, which
    /// is no entry: a padded 0 would read as a real time or taps.
    std::size_t players_time_sent = 0;
    std::size_t players_taps_sent = 0;
    /// "dd-MM-yyyy".
    std::string upload_date;
    int num_retries = 0;
    /// Above 0 once chosen for a competition.
    int focus = 0;
    /// Touched by the title holder.
    bool tog = false;
    /// The version of the difficulty measurement that the level passed.
    int verified = -1;
    /// 0 for none, otherwise an emoji number.
    int reaction_mode = 0;
};

/// The values the service sent, without the padding after them.
inline std::vector<int> values_sent(const std::vector<int>& values, std::size_t sent) {
    return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(sent, values.size()))};
}

/// The players a list of names holds: none for the one empty name that stands for a list not read.
inline std::size_t player_count(const std::vector<std::string>& players) {
    return players.size() == 1 && players.front().empty() ? 0 : players.size();
}

/// Whether the list names this player; a player without a name, such as one not logged in, is in no list.
inline bool lists_player(const std::vector<std::string>& players, std::string_view name) {
    return !name.empty() && std::ranges::find(players, name) != players.end();
}

} // namespace zuv
