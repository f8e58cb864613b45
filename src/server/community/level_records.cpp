/*
 * Turns level ids into the JSON records that describe levels to a client. level_records fetches
 * what it needs for the whole list at once, as level rows, players' results and reaction
 * summaries, each keyed by level id, and then joins them in memory. The number of statements
 * therefore does not grow with the list. The other public functions are small lookups and formats,
 * of which difficulty_sql has to agree with the difficulty written into a record.
 */
#include "server/community/level_records.h"

#include "protocol/keys.h"
#include "server/accounts/names.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <map>

namespace zuv::server {

namespace key = protocol::key;

namespace {

// One fetched level. `touched` is not a column of the level but the number of its touches in the
// competition asked about.
struct Level_Row {
    std::int64_t id = 0;
    std::string upload_id;
    std::string creator;
    std::string uploaded_data;
    std::int64_t created = 0;
    int plays = 0;
    int starts = 0;
    int likes = 0;
    int verified = -1;
    int focus = 0;
    int touched = 0;
};

/// The players' results of some levels, each level's at most `record_players`, best time first.
struct Level_Players {
    // The first four lists grow together, so one index means the same player in each. `liked` has
    // its own length and order.
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    nlohmann::ordered_json times = nlohmann::ordered_json::array();
    nlohmann::ordered_json taps = nlohmann::ordered_json::array();
    nlohmann::ordered_json emojis = nlohmann::ordered_json::array();
    nlohmann::ordered_json liked = nlohmann::ordered_json::array();
};

/// "(1,2,3)": the ids are the database's own integers, so the list can stand in the statement.
std::string id_list(const std::vector<std::int64_t>& levels) {
    // An empty input would give "()", so level_records returns before it gets here.
    std::string list = "(";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        list += (i ? "," : "") + std::to_string(levels[i]);
    }
    return list + ")";
}

// Reads the levels by id in no particular order. Deleted and unknown ids have no entry in the map,
// which is how the caller recognises them.
std::map<std::int64_t, Level_Row> level_rows(soci::session& sql, const std::string& ids, int competition) {
    std::map<std::int64_t, Level_Row> rows;
    Level_Row row;
    soci::statement query =
        (sql.prepare << "SELECT l.id, l.upload_id, p.display_name, l.uploaded_data, l.created, l.plays, l.starts, "
                        "l.likes, l.verified, l.focus, (SELECT COUNT(*) FROM touches t WHERE t.competition = :c AND "
                        "t.level_id = l.id) FROM levels l JOIN players p ON p.id = l.creator_id WHERE l.deleted = 0 "
                        "AND l.id IN " +
                            ids,
         soci::use(competition), soci::into(row.id), soci::into(row.upload_id), soci::into(row.creator),
         soci::into(row.uploaded_data), soci::into(row.created), soci::into(row.plays), soci::into(row.starts),
         soci::into(row.likes), soci::into(row.verified), soci::into(row.focus), soci::into(row.touched));
    query.execute();
    while (query.fetch()) {
        // Each fetch overwrites the one bound `row`, so its values are copied into the map before
        // the next.
        rows[row.id] = row;
    }
    return rows;
}

std::map<std::int64_t, Level_Players> level_players(soci::session& sql, const std::string& ids) {
    std::map<std::int64_t, Level_Players> players;
    // The offset that reaches the last shown player: skipping 99 rows finds the 100th. With fewer
    // results the subquery finds none and COALESCE puts in the largest value of the column's
    // range, so that every row passes the cut.
    const int last_shown = record_players - 1;
    {
        std::int64_t level = 0;
        std::string name;
        int hundredths = 0;
        int tap_count = 0;
        int emoji = 0;
        soci::indicator reacted = soci::i_null;
        // A popular level has thousands of players: each level's cut, the time of its last shown player, is found
        // in the index, so that only the shown ones (and those tied with the last) are read and numbered. The cross
        // join keeps SQLite from walking the completions first and finding the cut again for each of them.
        soci::statement rows =
            (sql.prepare
                 << "SELECT c.level_id, p.display_name, c.hundredths, c.taps, r.emoji FROM (SELECT c.level_id, "
                    "c.player_id, c.hundredths, c.taps, ROW_NUMBER() OVER (PARTITION BY c.level_id ORDER BY "
                    "c.hundredths, c.player_id) AS place FROM (SELECT l.id AS level_id, COALESCE((SELECT "
                    "f.hundredths FROM completions f WHERE f.level_id = l.id ORDER BY f.hundredths, "
                    "f.player_id LIMIT 1 OFFSET :skip), 2147483647) AS cut FROM levels l WHERE l.id IN " +
                        ids +
                        ") k CROSS JOIN completions c WHERE c.level_id = k.level_id AND c.hundredths <= k.cut) c "
                        "JOIN players p ON p.id = c.player_id "
                        "LEFT JOIN reactions r ON r.player_id = c.player_id AND r.level_id = c.level_id "
                        "WHERE c.place <= :n ORDER BY c.level_id, c.place",
             soci::use(last_shown), soci::use(record_players), soci::into(level), soci::into(name),
             soci::into(hundredths), soci::into(tap_count), soci::into(emoji, reacted));
        rows.execute();
        while (rows.fetch()) {
            Level_Players& each = players[level];
            each.names.push_back(shown_name(name));
            each.times.push_back(hundredths);
            each.taps.push_back(tap_count);
            // A player without a reaction still gets a 0, as leaving the entry out would shift the
            // emojis of those who follow.
            each.emojis.push_back(reacted == soci::i_ok ? emoji : 0);
        }
    }
    std::int64_t level = 0;
    std::string name;
    // The same for the likes, in the order they came.
    soci::statement rows =
        (sql.prepare << "SELECT k.level_id, p.display_name FROM (SELECT k.level_id, k.player_id, ROW_NUMBER() OVER "
                        "(PARTITION BY k.level_id ORDER BY k.created, k.player_id) AS place FROM (SELECT l.id AS "
                        "level_id, COALESCE((SELECT f.created FROM likes f WHERE f.level_id = l.id ORDER BY f.created, "
                        "f.player_id LIMIT 1 OFFSET :skip), 9223372036854775807) AS cut FROM levels l WHERE l.id IN " +
                            ids +
                            ") c CROSS JOIN likes k WHERE k.level_id = c.level_id AND k.created <= c.cut) k "
                            "JOIN players p ON p.id = k.player_id WHERE k.place <= :n ORDER BY k.level_id, k.place",
         soci::use(last_shown), soci::use(record_players), soci::into(level), soci::into(name));
    rows.execute();
    while (rows.fetch()) {
        // A level that is liked but not completed gets its entry here, with the other four lists
        // empty.
        players[level].liked.push_back(shown_name(name));
    }
    return players;
}

} // namespace

std::string difficulty_sql(const std::string& prefix) {
    // The cast keeps the fraction: 7 starts over 2 plays are 3.5, where whole numbers would give
    // 3. Levels with no plays are divided by 1, which also avoids a division by zero.
    return "(CAST(" + prefix + "starts AS DOUBLE PRECISION) / (CASE WHEN " + prefix + "plays > 1 THEN " + prefix +
           "plays ELSE 1 END))";
}

std::string iso_date(std::int64_t ms) {
    // Whole seconds go through the calendar and the rest is added as three digits, so
    // 1800000000005 becomes "2027-01-15T08:00:00.005Z".
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
}

// The indicator stays null when no row matches, and the answer is then 0, so 0 must not be used as
// a level's id.
std::int64_t level_id(soci::session& sql, const std::string& upload_id) {
    std::int64_t id = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT id FROM levels WHERE upload_id = :u AND deleted = 0", soci::use(upload_id), soci::into(id, found);
    return found == soci::i_ok ? id : 0;
}

std::vector<std::int64_t> level_ids(soci::session& sql, const std::string& query, std::int64_t parameter, int limit) {
    std::vector<std::int64_t> ids;
    std::int64_t id = 0;
    // The values are bound by position: the query's first placeholder takes `parameter` and its
    // second the limit, and it must select one integer column.
    soci::statement rows = (sql.prepare << query, soci::use(parameter), soci::use(limit), soci::into(id));
    rows.execute();
    while (rows.fetch()) {
        ids.push_back(id);
    }
    return ids;
}

/// Each level's summary of its reactions: the emoji given most, the lower one of a tie; levels without any are absent.
std::map<std::int64_t, int> reaction_modes(soci::session& sql, const std::string& ids) {
    std::map<std::int64_t, int> modes;
    std::int64_t level = 0;
    int emoji = 0;
    int given = 0;
    soci::statement rows = (sql.prepare << "SELECT level_id, emoji, COUNT(*) AS given FROM reactions WHERE level_id "
                                           "IN " +
                                               ids +
                                               " AND emoji > 0 GROUP BY level_id, emoji "
                                               "ORDER BY level_id, given DESC, emoji",
                            soci::into(level), soci::into(emoji), soci::into(given));
    rows.execute();
    while (rows.fetch()) {
        // The rows of a level come with the most given emoji first, and try_emplace ignores the
        // later ones. If emojis 2 and 3 were given five times each and 7 once, 2 comes first and
        // stays.
        modes.try_emplace(level, emoji);
    }
    return modes;
}

nlohmann::ordered_json level_records(soci::session& sql, const std::vector<std::int64_t>& levels, PLAYER_LISTS lists) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    if (levels.empty()) {
        return records;
    }
    // Touches are looked up for the competition with the highest number. Before the first one this
    // is 0.
    int competition = 0;
    sql << "SELECT COALESCE(MAX(number), 0) FROM competitions", soci::into(competition);
    const std::string ids = id_list(levels);
    const auto rows = level_rows(sql, ids, competition);
    // Left-out lists skip both player queries, not just the output.
    const auto players =
        lists == PLAYER_LISTS::carried ? level_players(sql, ids) : std::map<std::int64_t, Level_Players>{};
    const auto modes = reaction_modes(sql, ids);
    // Stands in for levels without results, so that their lists are written as empty arrays.
    static const Level_Players nobody;
    // Walks the ids asked for and not the map, which is sorted by id, so the caller's order is
    // kept. An id given twice yields two records.
    for (const std::int64_t id : levels) {
        const auto found = rows.find(id);
        if (found == rows.end()) {
            continue;
        }
        const Level_Row& level = found->second;
        const auto results = players.find(id);
        const Level_Players& played = results == players.end() ? nobody : results->second;
        // Parsing without exceptions gives a discarded value for malformed text. That is no
        // object, and neither is a stored array or number, so one bad row costs its own data and
        // not the whole list.
        auto data = nlohmann::ordered_json::parse(level.uploaded_data, nullptr, false);
        if (!data.is_object()) {
            data = nlohmann::ordered_json::object();
        }
        // Set after parsing, so the row's id replaces whatever id the uploaded text carries.
        data[key::upload_record_id] = level.upload_id;
        nlohmann::ordered_json record;
        record[key::uploaded_data] = data;
        record[key::record_player_name] = level.creator;
        record[key::record_id] = level.upload_id;
        record[key::ratings] = level.likes;
        record[key::times_played] = level.plays;
        // Likes per hundred plays: 30 likes on 120 plays give 25.0. A level without plays gets 0
        // instead of a division by zero.
        record[key::quality] = level.plays > 0 ? 100.0 * level.likes / level.plays : 0.0;
        record[key::times_started] = level.starts;
        record[key::date] = {{key::date_value, iso_date(level.created)}};
        if (lists == PLAYER_LISTS::carried) {
            record[key::completed_by] = {{key::player_names, played.names}};
            record[key::liked_by] = {{key::player_names, played.liked}};
            record[key::time_completed] = {{key::time, played.times}};
            record[key::taps_completed] = {{key::taps, played.taps}};
            record[key::reactions] = {{key::emojis, played.emojis}};
        }
        // 12 starts and 5 plays make 7 retries; more plays than starts count as none.
        record[key::num_times_retried] = std::max(0, level.starts - level.plays);
        record[key::focus] = level.focus;
        // The key is left out of an untouched level's record, not written as 0.
        if (level.touched > 0) {
            record[key::tog] = 1;
        }
        record[key::verified] = level.verified;
        const auto mode = modes.find(id);
        record[key::reaction_mode] = mode == modes.end() ? 0 : mode->second;
        // The same formula as difficulty_sql, so that the number shown agrees with the one that
        // queries compute.
        record[key::difficulty] = static_cast<double>(level.starts) / std::max(1, level.plays);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace zuv::server
