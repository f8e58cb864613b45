/*
 * Runs the competitions one after another: each draws its levels, stands open until its end, is
 * settled, and is followed by the next. running_competition drives this by reading the latest row
 * and, when that one is over, settling it and opening its successor inside one write transaction.
 * The drawn levels are stored as JSON in the competition's row and read back from there. The
 * `focus` flag on the level rows mirrors the running competition, so it has to be cleared for the
 * old one before it is set for the new one.
 */
#include "server/community/competition.h"

#include "server/accounts/secrets.h"
#include "server/clock.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace zuv::server {

namespace {

// Must stay below ten, as the setting names are made of "WINNER_0" and one digit.
constexpr std::size_t winner_settings = 5;

// The fixed order matters: the shuffles start from it, so the same levels and the same seed give
// the same draw.
std::vector<std::string> community_levels(soci::session& sql) {
    std::vector<std::string> ids;
    std::string id;
    soci::statement rows =
        (sql.prepare << "SELECT upload_id FROM levels WHERE deleted = 0 ORDER BY id", soci::into(id));
    rows.execute();
    while (rows.fetch()) {
        ids.push_back(id);
    }
    return ids;
}

/// `count` distinct levels while the community has them; a small community lends its levels twice.
std::vector<std::string> draw(std::vector<std::string> pool, std::size_t count, std::mt19937_64& random) {
    std::vector<std::string> drawn;
    // An empty pool has to leave here, since the loop below would never fill the list.
    if (pool.empty()) {
        return drawn;
    }
    // Each round deals out the whole pool in a new order before a level can come again. Four
    // levels for nine slots give rounds of 4, 4 and 1. The pool is this function's own copy, so
    // every list draws from all levels and one level can stand in several lists.
    while (drawn.size() < count) {
        std::shuffle(pool.begin(), pool.end(), random);
        for (std::size_t i = 0; i < pool.size() && drawn.size() < count; ++i) {
            drawn.push_back(pool[i]);
        }
    }
    return drawn;
}

std::vector<std::string> texts(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& each : list) {
        out.push_back(each.get<std::string>());
    }
    return out;
}

// `condition` must hold exactly one parameter, because `number` is bound in any case. It is put
// into the statement as it stands, so it has to be text of the program.
std::optional<Competition> read_competition(soci::session& sql, const std::string& condition, int number) {
    Competition found;
    std::string levels;
    int settled = 0;
    // Starts as null and is bound to the first column, so that after the query it tells a row
    // found from none.
    soci::indicator present = soci::i_null;
    sql << "SELECT number, started, ends, levels, settled, speedrun_winner, endurance_winner FROM competitions " +
               condition,
        soci::use(number), soci::into(found.number, present), soci::into(found.started), soci::into(found.ends),
        soci::into(levels), soci::into(settled), soci::into(found.speedrun_winner), soci::into(found.endurance_winner);
    if (present != soci::i_ok) {
        return std::nullopt;
    }
    found.settled = settled != 0;
    // The three keys must be the ones that start_competition writes: `data` is const, so a lookup
    // cannot add a missing key.
    const auto data = nlohmann::json::parse(levels);
    found.speedrun = texts(data["speedrun"]);
    found.endurance = texts(data["endurance"]);
    found.collection = texts(data["collection"]);
    return found;
}

// Sets the flag outright instead of counting, so a level that stands in more than one list ends
// with the same value.
void mark_levels(soci::session& sql, const Competition& running, int focus) {
    for (const auto* list : {&running.speedrun, &running.endurance, &running.collection}) {
        for (const std::string& id : *list) {
            sql << "UPDATE levels SET focus = :f WHERE upload_id = :u", soci::use(focus), soci::use(id);
        }
    }
}

/// Pays the rewards of a board's first ten places and counts its winner's win; answers the winner's name.
std::string pay_board(soci::session& sql, const Competition& ended, BOARD board) {
    // The index is the place less one: rows[0] is paid FOCUS_REWARD_1. A board with four players
    // pays four rewards and leaves the others unpaid.
    const auto rows = leaderboard(sql, ended.number, board, rewarded_places);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const std::int64_t reward = setting_integer(sql, "FOCUS_REWARD_" + std::to_string(place + 1));
        sql << "UPDATE players SET uncollected_deltas = uncollected_deltas + :r WHERE id = :p", soci::use(reward),
            soci::use(rows[place].player);
    }
    // Nobody played, so there is no win to count. The empty name is stored as the winner and
    // passed over by store_winner_settings.
    if (rows.empty()) {
        return {};
    }
    if (board == BOARD::speedrun) {
        sql << "UPDATE players SET speedrun_wins = speedrun_wins + 1 WHERE id = :p", soci::use(rows[0].player);
    } else {
        sql << "UPDATE players SET endurance_wins = endurance_wins + 1 WHERE id = :p", soci::use(rows[0].player);
    }
    return rows[0].name;
}

/// `WINNER_01` to `WINNER_05`, which mark the names in the community's lists: the newest distinct winners, each
/// competition's speedrun winner before its endurance winner.
void store_winner_settings(soci::session& sql) {
    std::vector<std::string> names;
    std::string speedrun;
    std::string endurance;
    soci::statement rows = (sql.prepare << "SELECT speedrun_winner, endurance_winner FROM competitions WHERE "
                                           "settled = 1 ORDER BY number DESC",
                            soci::into(speedrun), soci::into(endurance));
    rows.execute();
    // The size is tested before the fetch, so reading stops once the names are full. If the newest
    // competition was won by Ann and Bob and the one before by Bob and Cid, the names are Ann,
    // Bob, Cid.
    while (names.size() < winner_settings && rows.fetch()) {
        for (const std::string* name : {&speedrun, &endurance}) {
            if (!name->empty() && names.size() < winner_settings && std::ranges::find(names, *name) == names.end()) {
                names.push_back(*name);
            }
        }
    }
    // Pads with empty names, so that all the settings are written and no earlier winner stays
    // behind in a later slot.
    names.resize(winner_settings);
    for (std::size_t i = 0; i < winner_settings; ++i) {
        store_setting(sql, "WINNER_0" + std::to_string(i + 1), names[i]);
    }
}

} // namespace

// Writes both the competition's row and the levels' flags, so it should run inside the caller's
// transaction, as it does in running_competition; otherwise a failure between the two would leave
// a competition with unmarked levels.
void start_competition(soci::session& sql, int number, std::int64_t now_ms) {
    std::seed_seq seed{static_cast<std::uint64_t>(now_ms), static_cast<std::uint64_t>(number)};
    std::mt19937_64 random(seed);
    const auto pool = community_levels(sql);
    Competition next;
    next.number = number;
    next.speedrun = draw(pool, speedrun_level_count, random);
    next.endurance = draw(pool, endurance_level_count, random);
    next.collection = draw(pool, collection_level_count, random);
    const nlohmann::json levels = {
        {"speedrun", next.speedrun}, {"endurance", next.endurance}, {"collection", next.collection}};
    const std::string levels_text = levels.dump();
    // At least a day even on a stored value that the operator's command would refuse: a competition that ends as it
    // starts would be settled and started again for ever.
    const std::int64_t days = std::max<std::int64_t>(1, setting_integer(sql, setting::competition_days));
    // Seven days, for example, add 7 * 86,400,000 = 604,800,000 ms.
    const std::int64_t ends = now_ms + days * ms_per_day;
    sql << "INSERT INTO competitions (number, started, ends, levels) VALUES (:n, :s, :e, :l)", soci::use(number),
        soci::use(now_ms), soci::use(ends), soci::use(levels_text);
    mark_levels(sql, next, 1);
}

std::optional<Competition> latest_competition(soci::session& sql) {
    // The second test is always true, as 0 is bound to it; it gives the shared reader the one
    // parameter that it binds. On an empty table MAX is null, which equals no number, so nothing
    // is found.
    return read_competition(sql, "WHERE number = (SELECT MAX(number) FROM competitions) AND :n = 0", 0);
}

std::optional<Competition> competition(soci::session& sql, int number) {
    return read_competition(sql, "WHERE number = :n", number);
}

std::vector<Competition> settled_competitions(soci::session& sql) {
    // The numbers are gathered first, so that the full rows are read after this statement has run
    // to its end.
    std::vector<int> numbers;
    int number = 0;
    soci::statement rows =
        (sql.prepare << "SELECT number FROM competitions WHERE settled = 1 ORDER BY number", soci::into(number));
    rows.execute();
    while (rows.fetch()) {
        numbers.push_back(number);
    }
    std::vector<Competition> out;
    for (int each : numbers) {
        out.push_back(*competition(sql, each));
    }
    return out;
}

// A pass either answers or moves the state one step and looks again. An end equal to `now_ms`
// counts as over. The successor runs from `now_ms`, not from the old end, so after a long pause
// one new competition opens and the gap is not filled with others.
Competition running_competition(soci::session& sql, DATABASE_KIND kind, std::int64_t now_ms) {
    for (;;) {
        auto latest = latest_competition(sql);
        if (latest && latest->ends > now_ms) {
            return *latest;
        }
        Write_Transaction transaction(sql, kind);
        if (!latest) {
            start_competition(sql, 1, now_ms);
            transaction.commit();
            continue;
        }
        // The row's update is the claim: of two processes that both saw the end, one changes the row and settles,
        // the other waits for it and then finds the competition settled.
        soci::statement claim = (sql.prepare << "UPDATE competitions SET settled = 1 WHERE number = :n AND settled = 0",
                                 soci::use(latest->number));
        claim.execute(true);
        // With no row changed, the competition was settled elsewhere: nothing is paid, and the
        // next pass reads what the other process stored.
        if (claim.get_affected_rows() == 1) {
            const std::string speedrun = pay_board(sql, *latest, BOARD::speedrun);
            const std::string endurance = pay_board(sql, *latest, BOARD::endurance);
            // Must come before store_winner_settings, which reads the winners back from the
            // settled rows, this one included.
            sql << "UPDATE competitions SET speedrun_winner = :s, endurance_winner = :e WHERE number = :n",
                soci::use(speedrun), soci::use(endurance), soci::use(latest->number);
            store_winner_settings(sql);
            // The old flags go first: a level drawn again by the next competition would otherwise
            // lose its new flag.
            mark_levels(sql, *latest, 0);
            start_competition(sql, latest->number + 1, now_ms);
        }
        transaction.commit();
    }
}

std::vector<Board_Row> leaderboard(soci::session& sql, int competition, BOARD board, int limit) {
    const int board_number = static_cast<int>(board);
    // The text is one of two constants, so it can stand in the statement. Equal scores are ordered
    // by the earlier `updated`, then by the lower player id, which leaves no tie open and makes
    // the paid places definite.
    const std::string order = board == BOARD::speedrun ? "b.score ASC" : "b.score DESC";
    std::vector<Board_Row> rows;
    Board_Row row;
    soci::statement query =
        (sql.prepare << "SELECT p.display_name, b.player_id, b.score FROM leaderboard b JOIN players p ON p.id = "
                        "b.player_id WHERE b.competition = :c AND b.board = :b ORDER BY " +
                            order + ", b.updated ASC, b.player_id ASC LIMIT :l",
         soci::use(competition), soci::use(board_number), soci::use(limit), soci::into(row.name),
         soci::into(row.player), soci::into(row.score));
    query.execute();
    while (query.fetch()) {
        rows.push_back(row);
    }
    return rows;
}

} // namespace zuv::server
