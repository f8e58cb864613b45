/*
 * Builds the records of creators, of listed players and of a single player about themselves. The
 * three share one path: listed_players reads the player rows and both ranks, further queries over
 * the same id list each give a map keyed by player, and a record is put together from these by id.
 * A player with nothing to count has no entry in such a map, and the builders turn that into zeros
 * or empty lists. top_players and top_creators pick and order ids without building records.
 */
#include "server/community/people.h"

#include "protocol/keys.h"
#include "server/accounts/names.h"
#include "server/community/level_records.h"
#include "server/community/tallies.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>

namespace zuv::server {

namespace key = protocol::key;

namespace {

// The zeros are what a creator without live levels shows, since grouping yields no row for them.
struct Creator_Figures {
    int levels = 0;
    int likes = 0;
    int plays = 0;
    double difficulty = 0;
};

/// "(1,2,3)": the ids are the database's own integers, so the list can stand in the statement.
std::string id_list(const std::vector<std::int64_t>& ids) {
    // An empty list would give "()", so the callers either return early or pass one id.
    std::string list = "(";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        list += (i ? "," : "") + std::to_string(ids[i]);
    }
    return list + ")";
}

std::map<std::int64_t, Creator_Figures> creator_figures(soci::session& sql, const std::string& ids) {
    std::map<std::int64_t, Creator_Figures> out;
    std::int64_t creator = 0;
    Creator_Figures figures;
    // The average is taken over levels, so each weighs the same however often it is played. A
    // level with 10 starts and 1 play and another with 20 starts and 10 plays give (10 + 2) / 2 =
    // 6. `levels` is the one table here, so its columns need no prefix.
    soci::statement rows =
        (sql.prepare << "SELECT creator_id, COUNT(*), SUM(likes), SUM(plays), AVG(" + difficulty_sql("") +
                            ") FROM levels WHERE deleted = 0 AND creator_id IN " + ids + " GROUP BY creator_id",
         soci::into(creator), soci::into(figures.levels), soci::into(figures.likes), soci::into(figures.plays),
         soci::into(figures.difficulty));
    rows.execute();
    while (rows.fetch()) {
        out[creator] = figures;
    }
    return out;
}

/// Each creator's newest live levels, at most a list's length.
std::map<std::int64_t, nlohmann::ordered_json> newest_levels(soci::session& sql, const std::string& ids) {
    std::map<std::int64_t, nlohmann::ordered_json> out;
    std::int64_t creator = 0;
    std::string upload_id;
    soci::statement rows =
        (sql.prepare << "SELECT creator_id, upload_id FROM (SELECT creator_id, upload_id, ROW_NUMBER() OVER "
                        "(PARTITION BY creator_id ORDER BY created DESC, id DESC) AS place FROM levels WHERE "
                        "deleted = 0 AND creator_id IN " +
                            ids + ") newest WHERE place <= :l ORDER BY creator_id, place",
         soci::use(list_length), soci::into(creator), soci::into(upload_id));
    rows.execute();
    while (rows.fetch()) {
        // A new entry begins as null and becomes an array with its first id. The rows come sorted
        // by place, so the newest level stands first.
        out[creator].push_back(upload_id);
    }
    return out;
}

using Band_Counts = std::array<int, band_count>;

// Counts each player's completions per band in one query, grouped by its first two columns. Levels
// are joined without a test of `deleted`, so a completion counts on after its level is marked as
// deleted.
std::map<std::int64_t, Band_Counts> completions_by_band(soci::session& sql, const std::string& ids,
                                                        const Band_Thresholds& bands) {
    std::map<std::int64_t, Band_Counts> out;
    std::int64_t player = 0;
    int band = 0;
    int count = 0;
    soci::statement rows = (sql.prepare << "SELECT c.player_id, " + band_sql(bands) +
                                               " AS band, COUNT(*) FROM completions c JOIN levels l ON l.id = "
                                               "c.level_id WHERE c.player_id IN " +
                                               ids + " GROUP BY 1, 2",
                            soci::into(player), soci::into(band), soci::into(count));
    rows.execute();
    while (rows.fetch()) {
        if (band >= 0 && band < band_count) {
            // The entry is created with zeros, so bands without a row stay at 0. The test above
            // keeps the band a valid index of the array.
            out[player][band] = count;
        }
    }
    return out;
}

/// The answer's keys run from the hardest band down.
void add_completions(nlohmann::ordered_json& record, const Band_Counts& counts) {
    for (int i = 0; i < band_count; ++i) {
        // With six bands, key 0 takes counts[5], the extreme band, and key 5 takes counts[0], the
        // auto levels.
        record[key::levels_completed[i]] = counts[band_count - 1 - i];
    }
}

// `creator_likes` and `score` are totals stored with the player. The ranks are worked out from
// them and not from a fresh sum over the levels.
struct Player_Row {
    std::string public_id;
    std::string name;
    int quality = 0;
    int colour = 0;
    int deltas = 0;
    int speedrun_wins = 0;
    int endurance_wins = 0;
    int holder_days = 0;
    int blocked = 0;
    std::int64_t creator_likes = 0;
    std::int64_t score = 0;
};

/// The players' rows, by id.
std::map<std::int64_t, Player_Row> player_rows(soci::session& sql, const std::string& ids) {
    std::map<std::int64_t, Player_Row> out;
    std::int64_t id = 0;
    Player_Row row;
    soci::statement rows =
        (sql.prepare << "SELECT id, public_id, display_name, creator_quality, colour, uncollected_deltas, "
                        "speedrun_wins, endurance_wins, holder_days, blocked, creator_likes, player_score FROM players "
                        "WHERE id IN " +
                            ids,
         soci::into(id), soci::into(row.public_id), soci::into(row.name), soci::into(row.quality),
         soci::into(row.colour), soci::into(row.deltas), soci::into(row.speedrun_wins), soci::into(row.endurance_wins),
         soci::into(row.holder_days), soci::into(row.blocked), soci::into(row.creator_likes), soci::into(row.score));
    rows.execute();
    while (rows.fetch()) {
        out[id] = row;
    }
    return out;
}

/// The players that are there, in the order asked, with their rows and their two ranks.
struct Listed_Players {
    // The four vectors run in parallel: index i is the same player in each, so an id may not be
    // added without its row.
    std::vector<std::int64_t> ids;
    std::vector<Player_Row> rows;
    std::vector<int> creator_ranks;
    std::vector<int> player_ranks;
};

Listed_Players listed_players(soci::session& sql, const std::vector<std::int64_t>& players, const std::string& ids) {
    Listed_Players listed;
    auto rows = player_rows(sql, ids);
    std::vector<std::int64_t> likes;
    std::vector<std::int64_t> scores;
    // Follows the order asked for, as the map is sorted by id. Ids without a row are passed over
    // in all the vectors alike, so the result can be shorter than `players`.
    for (const std::int64_t player : players) {
        const auto found = rows.find(player);
        if (found == rows.end()) {
            continue;
        }
        listed.ids.push_back(player);
        likes.push_back(found->second.creator_likes);
        scores.push_back(found->second.score);
        // The row is moved out of the map, so `players` should name each id once.
        listed.rows.push_back(std::move(found->second));
    }
    // Both ranks are asked for the whole list in one call each. Their answers are read by the same
    // index as `ids`, so they must come back in the order of the values passed in.
    listed.creator_ranks = creator_ranks(sql, likes);
    listed.player_ranks = player_ranks(sql, scores);
    return listed;
}

} // namespace

nlohmann::ordered_json creator_records(soci::session& sql, const std::vector<std::int64_t>& creators) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    if (creators.empty()) {
        return records;
    }
    const std::string ids = id_list(creators);
    const Listed_Players listed = listed_players(sql, creators, ids);
    const auto figures = creator_figures(sql, ids);
    // Not const, because the lookup in the loop adds an empty entry for a creator without live
    // levels.
    auto levels = newest_levels(sql, ids);
    for (std::size_t i = 0; i < listed.ids.size(); ++i) {
        const std::int64_t creator = listed.ids[i];
        const Player_Row& row = listed.rows[i];
        const auto has_figures = figures.find(creator);
        const Creator_Figures each = has_figures == figures.end() ? Creator_Figures{} : has_figures->second;
        auto& newest = levels[creator];
        nlohmann::ordered_json record;
        record[key::display_name] = row.name;
        record[key::player_id] = row.public_id;
        record[key::creator_quality] = row.quality;
        record[key::num_levels_uploaded] = each.levels;
        // That empty entry is null, and is written as an empty array so that the field keeps its
        // type. The double braces make an object with one key.
        record[key::level_ids] = {{key::level_name, newest.is_null() ? nlohmann::ordered_json::array() : newest}};
        record[key::creator_ranking] = listed.creator_ranks[i];
        // The cast drops the fraction: an average of 6.9 is shown as 6.
        record[key::creator_difficulty] = static_cast<int>(each.difficulty);
        record[key::creator_total_level_plays] = each.plays;
        record[key::my_colour] = row.colour;
        record[key::player_ranking] = listed.player_ranks[i];
        records.push_back(std::move(record));
    }
    return records;
}

nlohmann::ordered_json top_player_records(soci::session& sql, const std::vector<std::int64_t>& players,
                                          const Band_Thresholds& bands) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    if (players.empty()) {
        return records;
    }
    const std::string ids = id_list(players);
    const Listed_Players listed = listed_players(sql, players, ids);
    // Not const either: looking up a player without completions adds an entry of zeros, which is
    // then written like any other.
    auto completions = completions_by_band(sql, ids, bands);
    for (std::size_t i = 0; i < listed.ids.size(); ++i) {
        nlohmann::ordered_json record;
        record[key::display_name] = shown_name(listed.rows[i].name);
        record[key::player_id] = listed.rows[i].public_id;
        record[key::player_ranking] = listed.player_ranks[i];
        add_completions(record, completions[listed.ids[i]]);
        records.push_back(std::move(record));
    }
    return records;
}

nlohmann::ordered_json own_player_record(soci::session& sql, std::int64_t player, const Band_Thresholds& bands) {
    // Uses the list helpers with a list of one, so that the ranks and figures here are worked out
    // as they are in the lists.
    const std::string ids = id_list({player});
    const Listed_Players listed = listed_players(sql, {player}, ids);
    // An unknown player gets an empty object, and the calls to front() below can rely on one
    // entry.
    if (listed.ids.empty()) {
        return nlohmann::ordered_json::object();
    }
    const Player_Row& row = listed.rows.front();
    const auto all_figures = creator_figures(sql, ids);
    // The query was limited to one creator, so the map holds that player's group or nothing.
    const Creator_Figures figures = all_figures.empty() ? Creator_Figures{} : all_figures.begin()->second;
    nlohmann::ordered_json followers = nlohmann::ordered_json::array();
    {
        // The block ends the statement and its bound name before the next query runs. The
        // followers are sorted by their stored names, before shown_name is applied.
        std::string name;
        soci::statement rows = (sql.prepare << "SELECT p.display_name FROM follows f JOIN players p ON p.id = "
                                               "f.follower_id WHERE f.creator_id = :c ORDER BY p.display_name",
                                soci::use(player), soci::into(name));
        rows.execute();
        while (rows.fetch()) {
            followers.push_back(shown_name(name));
        }
    }
    // Counts how many of the most liked live levels of the whole community are this player's. The
    // limit has to apply before the creator is compared: with the test inside, the query would
    // count the player's own levels up to the limit instead.
    int top_levels = 0;
    sql << "SELECT COUNT(*) FROM (SELECT creator_id FROM levels WHERE deleted = 0 ORDER BY likes DESC, id DESC "
           "LIMIT :l) best WHERE creator_id = :p",
        soci::use(list_length), soci::use(player), soci::into(top_levels);
    nlohmann::ordered_json record;
    record[key::creator_quality] = row.quality;
    record[key::num_levels_uploaded] = figures.levels;
    record[key::followers] = {{key::follower_name, followers}};
    record[key::creator_ranking] = listed.creator_ranks.front();
    // The same number as the total likes below, summed over the live levels, while the creator
    // rank comes from the total stored with the player.
    record[key::creator_score] = figures.likes;
    record[key::player_ranking] = listed.player_ranks.front();
    record[key::player_score] = row.score;
    record[key::creator_total_level_plays] = figures.plays;
    record[key::creator_total_likes] = figures.likes;
    auto completions = completions_by_band(sql, ids, bands);
    add_completions(record, completions[player]);
    record[key::uncollected_deltas] = row.deltas;
    record[key::top_levels] = top_levels;
    record[key::speedrun_wins] = row.speedrun_wins;
    record[key::endurance_wins] = row.endurance_wins;
    record[key::num_days_goo] = row.holder_days;
    record[key::blocked_account] = row.blocked != 0;
    return record;
}

// Players with a score of 0 are left out, so the answer can be shorter than the limit. Equal
// scores are ordered by the lower id, which keeps the list the same from call to call.
std::vector<std::int64_t> top_players(soci::session& sql, int limit) {
    std::vector<std::int64_t> players;
    std::int64_t player = 0;
    soci::statement rows = (sql.prepare << "SELECT id FROM players WHERE player_score > 0 "
                                           "ORDER BY player_score DESC, id LIMIT :l",
                            soci::use(limit), soci::into(player));
    rows.execute();
    while (rows.fetch()) {
        players.push_back(player);
    }
    return players;
}

std::vector<std::int64_t> top_creators(soci::session& sql, int limit) {
    std::vector<std::int64_t> creators;
    std::int64_t creator = 0;
    // EXISTS asks for at least one live level and names each creator once, where a join would
    // repeat them for every level. Creators without likes are kept and come last.
    soci::statement rows =
        (sql.prepare << "SELECT p.id FROM players p WHERE EXISTS (SELECT 1 FROM levels l WHERE l.creator_id = p.id AND "
                        "l.deleted = 0) ORDER BY p.creator_likes DESC, p.id LIMIT :l",
         soci::use(limit), soci::into(creator));
    rows.execute();
    while (rows.fetch()) {
        creators.push_back(creator);
    }
    return creators;
}

} // namespace zuv::server
