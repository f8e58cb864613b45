/*
 * Keeps running counts in step with single changes to levels, likes and scores, so that ranks come
 * from grouped rows instead of a pass over the players. Score and like changes go through `shift`,
 * which updates the player's row and then moves the player between two rows of a counts table;
 * `ranks` sums those rows. Recent likes hang on a moving start time, which decides both which
 * likes are counted and which are taken out. The recount functions rebuild the same tables from
 * the source rows and must keep the same conditions as the step-by-step updates.
 */
#include "server/community/tallies.h"

#include <algorithm>

namespace zuv::server {

namespace {

/// A table of how many players hold each value above 0; a rank sums the rows above a value.
struct Ranking {
    // These names are joined into the SQL text, since a bound parameter cannot stand for a table
    // or column, so they have to stay constants from the code.
    const char* table;
    const char* value;
    const char* column; ///< In `players`.
};

constexpr Ranking likes_ranking{"creator_likes_counts", "likes", "creator_likes"};
constexpr Ranking score_ranking{"player_score_counts", "score", "player_score"};

void add_tally(soci::session& sql, std::string_view name, int delta) {
    const std::string key(name);
    sql << "UPDATE tallies SET value = value + :d WHERE name = :n", soci::use(delta), soci::use(key);
}

// Counts the creator's levels as the session sees them now, so the level's own row must be changed
// before the callers below ask.
int live_levels_of(soci::session& sql, std::int64_t creator) {
    int count = 0;
    sql << "SELECT COUNT(*) FROM levels WHERE creator_id = :c AND deleted = 0", soci::use(creator), soci::into(count);
    return count;
}

// Moves a player from one row of the counts to another. With a score of 50 and a `delta` of 20,
// the update returns 70, `before` becomes 50, and the player leaves row 50 and joins row 70.
void shift(soci::session& sql, const Ranking& ranking, std::int64_t player, std::int64_t delta) {
    if (delta == 0) {
        return;
    }
    // The update's own answer is the value after it, so two writers of one player see one value each.
    std::int64_t after = 0;
    soci::indicator found = soci::i_null;
    sql << std::string("UPDATE players SET ") + ranking.column + " = " + ranking.column +
               " + :d WHERE id = :p RETURNING " + ranking.column,
        soci::use(delta), soci::use(player), soci::into(after, found);
    // An unknown player updates no row, so the counts must stay untouched too.
    if (found != soci::i_ok) {
        return;
    }
    const std::int64_t before = after - delta;
    // Values of 0 or less have no row. A row whose last player leaves stays with 0 players, and
    // `ranks` skips it.
    const auto leave = [&] {
        if (before > 0) {
            sql << std::string("UPDATE ") + ranking.table + " SET players = players - 1 WHERE " + ranking.value +
                       " = :v",
                soci::use(before);
        }
    };
    const auto join = [&] {
        if (after > 0) {
            sql << std::string("INSERT INTO ") + ranking.table + " (" + ranking.value + ", players) VALUES (:v, 1) " +
                       "ON CONFLICT (" + ranking.value + ") DO UPDATE SET players = " + ranking.table + ".players + 1",
                soci::use(after);
        }
    };
    // The lower value's row first, in every writer, so that a rise and a fall that cross cannot wait for each other.
    if (before < after) {
        leave();
        join();
    } else {
        join();
        leave();
    }
}

// One query serves the whole batch. If the rows are 30 held by 1 player, 20 by 2 and 10 by 4, the
// values {30, 10, 0} give `above` as (30, 1), (20, 3), (10, 7). The value 30 has no row above it
// and ranks 1; 10 has 3 players above it and ranks 4; 0 is `unranked`.
std::vector<int> ranks(soci::session& sql, const Ranking& ranking, const std::vector<std::int64_t>& values) {
    std::vector<int> out(values.size(), 1);
    if (values.empty()) {
        return out;
    }
    const std::int64_t lowest = *std::ranges::min_element(values);
    // Every value above the lowest asked for, highest first, with the players who hold it or more.
    std::vector<std::pair<std::int64_t, std::int64_t>> above;
    std::int64_t value = 0;
    std::int64_t players = 0;
    std::int64_t running = 0;
    soci::statement rows =
        (sql.prepare << std::string("SELECT ") + ranking.value + ", players FROM " + ranking.table + " WHERE " +
                            ranking.value + " > :v AND players > 0 ORDER BY " + ranking.value + " DESC",
         soci::use(lowest), soci::into(value), soci::into(players));
    rows.execute();
    while (rows.fetch()) {
        running += players;
        above.emplace_back(value, running);
    }
    // The binary search relies on the descending order of the query.
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The last value still above this one holds the count of all the players above it.
        const auto last_above = std::ranges::partition_point(
            above, [&](const std::pair<std::int64_t, std::int64_t>& row) { return row.first > values[i]; });
        const std::int64_t more = last_above == above.begin() ? 0 : std::prev(last_above)->second;
        // Nothing earned is no place: a new player would otherwise stand first on an empty service.
        out[i] = values[i] > 0 ? static_cast<int>(1 + more) : unranked;
    }
    return out;
}

// Leaves out values of 0 or less, as `shift` does; otherwise a later shift up from 0 would leave a
// stale player in that row.
void recount(soci::session& sql, const Ranking& ranking) {
    sql << std::string("DELETE FROM ") + ranking.table;
    sql << std::string("INSERT INTO ") + ranking.table + " (" + ranking.value + ", players) SELECT " + ranking.column +
               ", COUNT(*) FROM players WHERE " + ranking.column + " > 0 GROUP BY " + ranking.column;
}

} // namespace

// A missing name reads as 0: `found` starts as null and turns to ok only when a row is fetched.
std::int64_t tally_value(soci::session& sql, std::string_view name) {
    const std::string key(name);
    std::int64_t value = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT value FROM tallies WHERE name = :n", soci::use(key), soci::into(value, found);
    return found == soci::i_ok ? value : 0;
}

void count_level_added(soci::session& sql, std::int64_t creator) {
    add_tally(sql, tally::live_levels, 1);
    // Exactly 1 means that this level is the creator's first live one. A second level gives 2 and
    // leaves the number of creators alone.
    if (live_levels_of(sql, creator) == 1) {
        add_tally(sql, tally::creators, 1);
    }
}

void count_level_removed(soci::session& sql, std::int64_t creator) {
    add_tally(sql, tally::live_levels, -1);
    if (live_levels_of(sql, creator) == 0) {
        add_tally(sql, tally::creators, -1);
    }
}

void shift_creator_likes(soci::session& sql, std::int64_t player, std::int64_t delta) {
    shift(sql, likes_ranking, player, delta);
}

void shift_player_score(soci::session& sql, std::int64_t player, std::int64_t delta) {
    shift(sql, score_ranking, player, delta);
}

int creator_rank(soci::session& sql, std::int64_t likes) {
    return ranks(sql, likes_ranking, {likes}).front();
}

int player_rank(soci::session& sql, std::int64_t score) {
    return ranks(sql, score_ranking, {score}).front();
}

std::vector<int> creator_ranks(soci::session& sql, const std::vector<std::int64_t>& likes) {
    return ranks(sql, likes_ranking, likes);
}

std::vector<int> player_ranks(soci::session& sql, const std::vector<std::int64_t>& scores) {
    return ranks(sql, score_ranking, scores);
}

// Likes at or before the start are outside the count, so giving or taking back one of them must
// not change it. The bound matches `move_recent_likes`, which takes out likes up to and including
// the new start.
void count_recent_like(soci::session& sql, std::int64_t level, std::int64_t created, int delta) {
    if (created <= tally_value(sql, recent_likes_since)) {
        return;
    }
    sql << "INSERT INTO recent_likes (level_id, likes) VALUES (:l, :d) ON CONFLICT (level_id) DO UPDATE SET "
           "likes = recent_likes.likes + excluded.likes",
        soci::use(level), soci::use(delta);
}

void move_recent_likes(soci::session& sql, DATABASE_KIND kind, std::int64_t since) {
    constexpr std::int64_t step = 60 * 1000;
    // Rounds down to a whole minute: 150000 leaves a remainder of 30000 and gives 120000. Adding
    // `step` before the second remainder keeps the rounding downward for negative times as well.
    const std::int64_t until = since - (since % step + step) % step;
    // Most calls within the same minute can end here, without opening a write transaction.
    if (tally_value(sql, recent_likes_since) >= until) {
        return;
    }
    Write_Transaction transaction(sql, kind);
    const std::string name(recent_likes_since);
    std::int64_t from = 0;
    sql << "SELECT value FROM tallies WHERE name = :n", soci::use(name), soci::into(from);
    // The old start in the condition lets one of two writers that read the same value change the
    // row; the other affects no row and must not subtract the same likes again.
    soci::statement claim = (sql.prepare << "UPDATE tallies SET value = :u WHERE name = :n AND value = :f",
                             soci::use(until), soci::use(name), soci::use(from));
    claim.execute(true);
    if (from < until && claim.get_affected_rows() == 1) {
        // Subtracts just the likes between the old start and the new one, and touches only levels
        // that have such likes.
        sql << "UPDATE recent_likes SET likes = likes - (SELECT COUNT(*) FROM likes k WHERE k.level_id = "
               "recent_likes.level_id AND k.created > :f AND k.created <= :u) WHERE level_id IN (SELECT level_id "
               "FROM likes WHERE created > :f2 AND created <= :u2)",
            soci::use(from), soci::use(until), soci::use(from), soci::use(until);
        sql << "DELETE FROM recent_likes WHERE likes <= 0";
    }
    transaction.commit();
}

// Empties the whole table, including the `recent_likes_since` row, so `recount_recent_likes` has
// to run afterwards to put that row back.
void recount_tallies(soci::session& sql) {
    const std::string levels(tally::live_levels);
    const std::string creators(tally::creators);
    sql << "DELETE FROM tallies";
    sql << "INSERT INTO tallies (name, value) SELECT :n, COUNT(*) FROM levels WHERE deleted = 0", soci::use(levels);
    sql << "INSERT INTO tallies (name, value) SELECT :n, COUNT(DISTINCT creator_id) FROM levels WHERE deleted = 0",
        soci::use(creators);
    recount(sql, likes_ranking);
    recount(sql, score_ranking);
}

void recount_recent_likes(soci::session& sql) {
    // From the start of time: the next trending list moves the start to its week and takes out the rest.
    const std::string since(recent_likes_since);
    sql << "DELETE FROM tallies WHERE name = :n", soci::use(since);
    sql << "INSERT INTO tallies (name, value) VALUES (:n, 0)", soci::use(since);
    sql << "DELETE FROM recent_likes";
    sql << "INSERT INTO recent_likes (level_id, likes) SELECT level_id, COUNT(*) FROM likes GROUP BY level_id";
}

} // namespace zuv::server
