#include "server/database/migrations.h"

#include "server/community/tallies.h"
#include "server/database/seed.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::server {

namespace {

/// One step: SQL in which "{id}" stands for an auto-numbered key, then optional code.
struct Migration {
    int number;
    std::vector<std::string_view> statements;
    std::function<void(soci::session&, DATABASE_KIND, const Seed&)> fill;
};

const std::vector<Migration>& migrations() {
    static const std::vector<Migration> steps = {
        {1,
         {
             R"(CREATE TABLE players (
                 id {id},
                 public_id TEXT NOT NULL UNIQUE,
                 display_name TEXT NOT NULL DEFAULT '',
                 display_key TEXT UNIQUE,
                 user_key TEXT UNIQUE,
                 password_hash TEXT NOT NULL DEFAULT '',
                 registering_device BIGINT NOT NULL DEFAULT 0,
                 failed_logins INTEGER NOT NULL DEFAULT 0,
                 locked_until BIGINT NOT NULL DEFAULT 0,
                 is_admin INTEGER NOT NULL DEFAULT 0,
                 blocked INTEGER NOT NULL DEFAULT 0,
                 created BIGINT NOT NULL))",
             R"(CREATE TABLE devices (
                 id {id},
                 device_key TEXT NOT NULL UNIQUE,
                 secret_hash TEXT NOT NULL,
                 player_id BIGINT NOT NULL REFERENCES players(id)))",
             R"(CREATE TABLE tokens (
                 token_hash TEXT PRIMARY KEY,
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 device_id BIGINT NOT NULL REFERENCES devices(id),
                 created BIGINT NOT NULL,
                 ended INTEGER NOT NULL DEFAULT 0))",
             "CREATE INDEX tokens_by_player ON tokens(player_id)",
             R"(CREATE TABLE messages (
                 id {id},
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 device_id BIGINT NOT NULL REFERENCES devices(id),
                 kind TEXT NOT NULL,
                 data TEXT NOT NULL,
                 created BIGINT NOT NULL))",
             "CREATE INDEX messages_by_login ON messages(player_id, device_id, id)",
         },
         {}},
        {2,
         {
             R"(CREATE TABLE settings (
                 key TEXT PRIMARY KEY,
                 value TEXT NOT NULL))",
         },
         fill_settings},
        {3,
         {
             R"(CREATE TABLE levels (
                 id {id},
                 upload_id TEXT NOT NULL UNIQUE,
                 creator_id BIGINT NOT NULL REFERENCES players(id),
                 level_name TEXT NOT NULL,
                 name_key TEXT NOT NULL,
                 uploaded_data TEXT NOT NULL,
                 level_text TEXT NOT NULL,
                 created BIGINT NOT NULL,
                 deleted INTEGER NOT NULL DEFAULT 0))",
             "CREATE INDEX levels_by_name ON levels(name_key)",
             "CREATE INDEX levels_by_creator ON levels(creator_id)",
             "CREATE INDEX levels_by_date ON levels(created)",
             R"(CREATE TABLE uploads (
                 code_hash TEXT PRIMARY KEY,
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 device_id BIGINT NOT NULL REFERENCES devices(id),
                 uploaded_data TEXT NOT NULL,
                 expires BIGINT NOT NULL,
                 used INTEGER NOT NULL DEFAULT 0))",
         },
         fill_community_levels},
        {4,
         {
             "ALTER TABLE levels ADD COLUMN plays INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE levels ADD COLUMN starts INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE levels ADD COLUMN likes INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE levels ADD COLUMN reports INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE levels ADD COLUMN cleared INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE levels ADD COLUMN verified INTEGER NOT NULL DEFAULT -1",
             "ALTER TABLE levels ADD COLUMN measurement TEXT NOT NULL DEFAULT ''",
             "ALTER TABLE levels ADD COLUMN focus INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE levels ADD COLUMN taps_target INTEGER NOT NULL DEFAULT 55555",
             "ALTER TABLE players ADD COLUMN colour INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE players ADD COLUMN creator_quality INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE players ADD COLUMN uncollected_deltas INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE players ADD COLUMN speedrun_wins INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE players ADD COLUMN endurance_wins INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE players ADD COLUMN holder_days INTEGER NOT NULL DEFAULT 0",
             // Kept up to date by each like and each first completion, so that ranks need no pass over every level.
             "ALTER TABLE players ADD COLUMN creator_likes INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE players ADD COLUMN player_score INTEGER NOT NULL DEFAULT 0",
             "CREATE INDEX players_by_likes ON players(creator_likes)",
             "CREATE INDEX players_by_score ON players(player_score)",
             "CREATE INDEX levels_by_likes ON levels(likes)",
             R"(CREATE TABLE cloud_saves (
                 player_id BIGINT PRIMARY KEY REFERENCES players(id),
                 increment INTEGER NOT NULL DEFAULT 0,
                 activated INTEGER NOT NULL DEFAULT 0,
                 bits INTEGER NOT NULL DEFAULT 0,
                 offline_data TEXT NOT NULL DEFAULT '',
                 general_data TEXT NOT NULL DEFAULT ''))",
             R"(CREATE TABLE results (
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 upload_id TEXT NOT NULL,
                 taps_met INTEGER NOT NULL DEFAULT 0,
                 time_met INTEGER NOT NULL DEFAULT 0,
                 best_taps INTEGER,
                 best_time DOUBLE PRECISION,
                 liked INTEGER NOT NULL DEFAULT 0,
                 taps_unlocked INTEGER NOT NULL DEFAULT 0,
                 time_unlocked INTEGER NOT NULL DEFAULT 0,
                 played INTEGER NOT NULL DEFAULT 0,
                 increment INTEGER NOT NULL DEFAULT 0,
                 PRIMARY KEY (player_id, upload_id)))",
             "CREATE INDEX results_by_level ON results(upload_id)",
             R"(CREATE TABLE likes (
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 level_id BIGINT NOT NULL REFERENCES levels(id),
                 created BIGINT NOT NULL,
                 PRIMARY KEY (player_id, level_id)))",
             "CREATE INDEX likes_by_level ON likes(level_id, created)",
             R"(CREATE TABLE completions (
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 level_id BIGINT NOT NULL REFERENCES levels(id),
                 hundredths INTEGER NOT NULL,
                 taps INTEGER NOT NULL,
                 PRIMARY KEY (player_id, level_id)))",
             R"(CREATE TABLE follows (
                 follower_id BIGINT NOT NULL REFERENCES players(id),
                 creator_id BIGINT NOT NULL REFERENCES players(id),
                 PRIMARY KEY (follower_id, creator_id)))",
             R"(CREATE TABLE reports (
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 level_id BIGINT NOT NULL REFERENCES levels(id),
                 PRIMARY KEY (player_id, level_id)))",
             R"(CREATE TABLE reactions (
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 level_id BIGINT NOT NULL REFERENCES levels(id),
                 emoji INTEGER NOT NULL,
                 PRIMARY KEY (player_id, level_id)))",
             R"(CREATE TABLE promotion_slots (
                 slot INTEGER PRIMARY KEY,
                 level_id BIGINT NOT NULL DEFAULT 0,
                 player_id BIGINT NOT NULL DEFAULT 0,
                 until BIGINT NOT NULL DEFAULT 0))",
             R"(CREATE TABLE competitions (
                 number INTEGER PRIMARY KEY,
                 started BIGINT NOT NULL,
                 ends BIGINT NOT NULL,
                 levels TEXT NOT NULL,
                 settled INTEGER NOT NULL DEFAULT 0,
                 speedrun_winner TEXT NOT NULL DEFAULT '',
                 endurance_winner TEXT NOT NULL DEFAULT ''))",
             R"(CREATE TABLE leaderboard (
                 competition INTEGER NOT NULL,
                 board INTEGER NOT NULL,
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 score INTEGER NOT NULL,
                 updated BIGINT NOT NULL,
                 PRIMARY KEY (competition, board, player_id)))",
             R"(CREATE TABLE touches (
                 competition INTEGER NOT NULL,
                 level_id BIGINT NOT NULL REFERENCES levels(id),
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 day BIGINT NOT NULL,
                 PRIMARY KEY (competition, level_id)))",
             R"(CREATE TABLE title_holders (
                 id {id},
                 player_id BIGINT NOT NULL REFERENCES players(id),
                 since BIGINT NOT NULL))",
         },
         fill_community_state},
        {5,
         {
             // The lists in likes order walk this one from its end and stop at the list's length; it holds what
             // their filters read, so that no level's text is loaded to be passed over. Not led by `deleted`, which
             // would draw the lists in date order away from the date index.
             "CREATE INDEX levels_by_likes_live ON levels(likes, id, deleted, taps_target, starts, plays)",
             // A creator's figures and whether a creator has any level, without reading the levels themselves.
             "CREATE INDEX levels_by_creator_live ON levels(creator_id, deleted, likes, plays, starts)",
             // In the creators' list order, ties in the order of the players' numbers.
             "CREATE INDEX players_by_likes_then_id ON players(creator_likes DESC, id)",
             // The week's likes alone, for the trending list.
             "CREATE INDEX likes_by_date ON likes(created, level_id)",
             "CREATE INDEX follows_by_creator ON follows(creator_id, follower_id)",
         },
         {}},
        {6,
         {
             // When the player last took a promotion slot, 0 for never: the cooldown runs from it.
             "ALTER TABLE players ADD COLUMN last_promoted BIGINT NOT NULL DEFAULT 0",
             "CREATE TABLE tallies (name TEXT PRIMARY KEY, value BIGINT NOT NULL)",
             // How many players hold each value above 0, so that a rank sums a few rows instead of counting players.
             "CREATE TABLE creator_likes_counts (likes BIGINT PRIMARY KEY, players BIGINT NOT NULL)",
             "CREATE TABLE player_score_counts (score BIGINT PRIMARY KEY, players BIGINT NOT NULL)",
         },
         [](soci::session& sql, DATABASE_KIND, const Seed&) { recount_tallies(sql); }},
        {7,
         {
             // A level record's players, fastest first, and its likers in the order they came, without passing
             // over all the players of a popular level.
             "CREATE INDEX completions_by_level ON completions(level_id, hundredths, player_id, taps)",
             "CREATE INDEX likes_by_level_in_order ON likes(level_id, created, player_id)",
             "DROP INDEX likes_by_level",
             // The week's likes of each level, for the trending list.
             "CREATE TABLE recent_likes (level_id BIGINT PRIMARY KEY, likes BIGINT NOT NULL)",
             "CREATE INDEX recent_likes_in_order ON recent_likes(likes, level_id)",
         },
         [](soci::session& sql, DATABASE_KIND, const Seed&) { recount_recent_likes(sql); }},
    };
    return steps;
}

std::string with_kind(std::string_view statement, DATABASE_KIND kind) {
    std::string text(statement);
    const std::string_view id =
        kind == DATABASE_KIND::sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY";
    for (auto at = text.find("{id}"); at != std::string::npos; at = text.find("{id}")) {
        text.replace(at, 4, id);
    }
    return text;
}

int current_schema(soci::session& sql) {
    int version = 0;
    soci::indicator present = soci::i_null;
    sql << "SELECT MAX(version) FROM schema_version", soci::into(version, present);
    return present == soci::i_ok ? version : 0;
}

} // namespace

int migrate(Database& database, const Seed& seed) {
    soci::session sql(database.pool());
    const DATABASE_KIND kind = database.kind();
    if (kind == DATABASE_KIND::postgresql) {
        // One process migrates at a time; the others then find the work done.
        sql << "SELECT pg_advisory_lock(87500)";
    }
    int ran = 0;
    try {
        sql << "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)";
        for (const Migration& step : migrations()) {
            Write_Transaction transaction(sql, kind);
            if (current_schema(sql) >= step.number) {
                continue;
            }
            for (std::string_view statement : step.statements) {
                sql << with_kind(statement, kind);
            }
            if (step.fill) {
                step.fill(sql, kind, seed);
            }
            sql << "INSERT INTO schema_version (version) VALUES (:v)", soci::use(step.number);
            transaction.commit();
            ++ran;
        }
    } catch (...) {
        if (kind == DATABASE_KIND::postgresql) {
            sql << "SELECT pg_advisory_unlock(87500)";
        }
        throw;
    }
    if (kind == DATABASE_KIND::postgresql) {
        sql << "SELECT pg_advisory_unlock(87500)";
    }
    return ran;
}

} // namespace zuv::server
