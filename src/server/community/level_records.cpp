#include "server/community/level_records.h"

#include "protocol/keys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>

namespace zuv::server {

namespace key = protocol::key;

namespace {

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
    int deleted = 0;
};

void add_players(soci::session& sql, const Level_Row& level, nlohmann::ordered_json& record) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    nlohmann::ordered_json times = nlohmann::ordered_json::array();
    nlohmann::ordered_json taps = nlohmann::ordered_json::array();
    nlohmann::ordered_json emojis = nlohmann::ordered_json::array();
    {
        std::string name;
        int hundredths = 0;
        int tap_count = 0;
        int emoji = 0;
        soci::indicator reacted = soci::i_null;
        soci::statement rows =
            (sql.prepare << "SELECT p.display_name, c.hundredths, c.taps, r.emoji FROM completions c "
                            "JOIN players p ON p.id = c.player_id "
                            "LEFT JOIN reactions r ON r.player_id = c.player_id AND r.level_id = c.level_id "
                            "WHERE c.level_id = :l ORDER BY c.hundredths, c.player_id LIMIT :n",
             soci::use(level.id), soci::use(record_players), soci::into(name), soci::into(hundredths),
             soci::into(tap_count), soci::into(emoji, reacted));
        rows.execute();
        while (rows.fetch()) {
            names.push_back(name);
            times.push_back(hundredths);
            taps.push_back(tap_count);
            emojis.push_back(reacted == soci::i_ok ? emoji : 0);
        }
    }
    nlohmann::ordered_json liked = nlohmann::ordered_json::array();
    {
        std::string name;
        soci::statement rows = (sql.prepare << "SELECT p.display_name FROM likes k JOIN players p ON p.id = "
                                               "k.player_id WHERE k.level_id = :l ORDER BY k.created LIMIT :n",
                                soci::use(level.id), soci::use(record_players), soci::into(name));
        rows.execute();
        while (rows.fetch()) {
            liked.push_back(name);
        }
    }
    record[key::completed_by] = {{key::player_names, names}};
    record[key::liked_by] = {{key::player_names, liked}};
    record[key::time_completed] = {{key::time, times}};
    record[key::taps_completed] = {{key::taps, taps}};
    record[key::reactions] = {{key::emojis, emojis}};
}

} // namespace

std::string difficulty_sql(const std::string& prefix) {
    return "(CAST(" + prefix + "starts AS DOUBLE PRECISION) / (CASE WHEN " + prefix + "plays > 1 THEN " + prefix +
           "plays ELSE 1 END))";
}

std::string iso_date(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
}

std::int64_t level_id(soci::session& sql, const std::string& upload_id) {
    std::int64_t id = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT id FROM levels WHERE upload_id = :u AND deleted = 0", soci::use(upload_id), soci::into(id, found);
    return found == soci::i_ok ? id : 0;
}

std::vector<std::int64_t> level_ids(soci::session& sql, const std::string& query, std::int64_t parameter, int limit) {
    std::vector<std::int64_t> ids;
    std::int64_t id = 0;
    soci::statement rows = (sql.prepare << query, soci::use(parameter), soci::use(limit), soci::into(id));
    rows.execute();
    while (rows.fetch()) {
        ids.push_back(id);
    }
    return ids;
}

nlohmann::ordered_json level_records(soci::session& sql, const std::vector<std::int64_t>& levels) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    int touched_competition = 0;
    sql << "SELECT COALESCE(MAX(number), 0) FROM competitions", soci::into(touched_competition);
    for (const std::int64_t id : levels) {
        Level_Row level;
        soci::indicator found = soci::i_null;
        sql << "SELECT l.id, l.upload_id, p.display_name, l.uploaded_data, l.created, l.plays, l.starts, l.likes, "
               "l.verified, l.focus, l.deleted FROM levels l JOIN players p ON p.id = l.creator_id WHERE l.id = :i",
            soci::use(id), soci::into(level.id, found), soci::into(level.upload_id), soci::into(level.creator),
            soci::into(level.uploaded_data), soci::into(level.created), soci::into(level.plays),
            soci::into(level.starts), soci::into(level.likes), soci::into(level.verified), soci::into(level.focus),
            soci::into(level.deleted);
        if (found != soci::i_ok || level.deleted != 0) {
            continue;
        }
        int touched = 0;
        sql << "SELECT COUNT(*) FROM touches WHERE competition = :c AND level_id = :l", soci::use(touched_competition),
            soci::use(level.id), soci::into(touched);
        auto data = nlohmann::ordered_json::parse(level.uploaded_data, nullptr, false);
        if (!data.is_object()) {
            data = nlohmann::ordered_json::object();
        }
        data[key::upload_record_id] = level.upload_id;
        nlohmann::ordered_json record;
        record[key::uploaded_data] = data;
        record[key::record_player_name] = level.creator;
        record[key::record_id] = level.upload_id;
        record[key::ratings] = level.likes;
        record[key::times_played] = level.plays;
        record[key::quality] = level.plays > 0 ? 100.0 * level.likes / level.plays : 0.0;
        record[key::times_started] = level.starts;
        record[key::date] = {{key::date_value, iso_date(level.created)}};
        add_players(sql, level, record);
        record[key::num_times_retried] = std::max(0, level.starts - level.plays);
        record[key::focus] = level.focus;
        if (touched > 0) {
            record[key::tog] = 1;
        }
        record[key::verified] = level.verified;
        record[key::reaction_mode] = 0;
        record[key::difficulty] = static_cast<double>(level.starts) / std::max(1, level.plays);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace zuv::server
