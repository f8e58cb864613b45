#include "server/community/people.h"

#include "protocol/keys.h"
#include "server/community/level_records.h"

#include <nlohmann/json.hpp>

#include <array>

namespace zuv::server {

namespace key = protocol::key;

namespace {

struct Creator_Figures {
    int levels = 0;
    int likes = 0;
    int plays = 0;
    double difficulty = 0;
};

Creator_Figures creator_figures(soci::session& sql, std::int64_t player) {
    Creator_Figures figures;
    soci::indicator any = soci::i_null;
    sql << "SELECT COUNT(*), COALESCE(SUM(likes), 0), COALESCE(SUM(plays), 0), AVG(" + difficulty_sql("") +
               ") FROM levels WHERE creator_id = :p AND deleted = 0",
        soci::use(player), soci::into(figures.levels), soci::into(figures.likes), soci::into(figures.plays),
        soci::into(figures.difficulty, any);
    if (any != soci::i_ok) {
        figures.difficulty = 0;
    }
    return figures;
}

int creator_rank(soci::session& sql, int likes) {
    int above = 0;
    sql << "SELECT COUNT(*) FROM players WHERE creator_likes > :m", soci::use(likes), soci::into(above);
    return above + 1;
}

int player_score(soci::session& sql, std::int64_t player) {
    int score = 0;
    sql << "SELECT player_score FROM players WHERE id = :p", soci::use(player), soci::into(score);
    return score;
}

int player_rank(soci::session& sql, int score) {
    int above = 0;
    sql << "SELECT COUNT(*) FROM players WHERE player_score > :s", soci::use(score), soci::into(above);
    return above + 1;
}

std::array<int, band_count> completions_by_band(soci::session& sql, std::int64_t player, const Band_Thresholds& bands) {
    std::array<int, band_count> counts{};
    int band = 0;
    int count = 0;
    soci::statement rows = (sql.prepare << "SELECT " + band_sql(bands) +
                                               " AS band, COUNT(*) FROM completions c JOIN levels l ON l.id = "
                                               "c.level_id WHERE c.player_id = :p GROUP BY 1",
                            soci::use(player), soci::into(band), soci::into(count));
    rows.execute();
    while (rows.fetch()) {
        if (band >= 0 && band < band_count) {
            counts[band] = count;
        }
    }
    return counts;
}

/// The answer's keys run from the hardest band down.
void add_completions(nlohmann::ordered_json& record, const std::array<int, band_count>& counts) {
    for (int i = 0; i < band_count; ++i) {
        record[key::levels_completed[i]] = counts[band_count - 1 - i];
    }
}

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
};

Player_Row player_row(soci::session& sql, std::int64_t player) {
    Player_Row row;
    sql << "SELECT public_id, display_name, creator_quality, colour, uncollected_deltas, speedrun_wins, "
           "endurance_wins, holder_days, blocked FROM players WHERE id = :p",
        soci::use(player), soci::into(row.public_id), soci::into(row.name), soci::into(row.quality),
        soci::into(row.colour), soci::into(row.deltas), soci::into(row.speedrun_wins), soci::into(row.endurance_wins),
        soci::into(row.holder_days), soci::into(row.blocked);
    return row;
}

} // namespace

nlohmann::ordered_json creator_record(soci::session& sql, std::int64_t player) {
    const Player_Row row = player_row(sql, player);
    const Creator_Figures figures = creator_figures(sql, player);
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    {
        std::string id;
        soci::statement rows = (sql.prepare << "SELECT upload_id FROM levels WHERE creator_id = :p AND deleted = 0 "
                                               "ORDER BY created DESC LIMIT :l",
                                soci::use(player), soci::use(list_length), soci::into(id));
        rows.execute();
        while (rows.fetch()) {
            ids.push_back(id);
        }
    }
    nlohmann::ordered_json record;
    record[key::display_name] = row.name;
    record[key::player_id] = row.public_id;
    record[key::creator_quality] = row.quality;
    record[key::num_levels_uploaded] = figures.levels;
    record[key::level_ids] = {{key::level_name, ids}};
    record[key::creator_ranking] = creator_rank(sql, figures.likes);
    record[key::creator_difficulty] = static_cast<int>(figures.difficulty);
    record[key::creator_total_level_plays] = figures.plays;
    record[key::my_colour] = row.colour;
    record[key::player_ranking] = player_rank(sql, player_score(sql, player));
    return record;
}

nlohmann::ordered_json top_player_record(soci::session& sql, std::int64_t player, const Band_Thresholds& bands) {
    const Player_Row row = player_row(sql, player);
    nlohmann::ordered_json record;
    record[key::display_name] = row.name;
    record[key::player_id] = row.public_id;
    record[key::player_ranking] = player_rank(sql, player_score(sql, player));
    add_completions(record, completions_by_band(sql, player, bands));
    return record;
}

nlohmann::ordered_json own_player_record(soci::session& sql, std::int64_t player, const Band_Thresholds& bands) {
    const Player_Row row = player_row(sql, player);
    const Creator_Figures figures = creator_figures(sql, player);
    const int score = player_score(sql, player);
    nlohmann::ordered_json followers = nlohmann::ordered_json::array();
    {
        std::string name;
        soci::statement rows = (sql.prepare << "SELECT p.display_name FROM follows f JOIN players p ON p.id = "
                                               "f.follower_id WHERE f.creator_id = :c ORDER BY p.display_name",
                                soci::use(player), soci::into(name));
        rows.execute();
        while (rows.fetch()) {
            followers.push_back(name);
        }
    }
    int top_levels = 0;
    sql << "SELECT COUNT(*) FROM (SELECT creator_id FROM levels WHERE deleted = 0 ORDER BY likes DESC, id DESC "
           "LIMIT :l) best WHERE creator_id = :p",
        soci::use(list_length), soci::use(player), soci::into(top_levels);
    nlohmann::ordered_json record;
    record[key::creator_quality] = row.quality;
    record[key::num_levels_uploaded] = figures.levels;
    record[key::followers] = {{key::follower_name, followers}};
    record[key::creator_ranking] = creator_rank(sql, figures.likes);
    record[key::creator_score] = figures.likes;
    record[key::player_ranking] = player_rank(sql, score);
    record[key::player_score] = score;
    record[key::creator_total_level_plays] = figures.plays;
    record[key::creator_total_likes] = figures.likes;
    add_completions(record, completions_by_band(sql, player, bands));
    record[key::uncollected_deltas] = row.deltas;
    record[key::top_levels] = top_levels;
    record[key::speedrun_wins] = row.speedrun_wins;
    record[key::endurance_wins] = row.endurance_wins;
    record[key::num_days_goo] = row.holder_days;
    record[key::blocked_account] = row.blocked != 0;
    return record;
}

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
