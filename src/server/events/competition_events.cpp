/*
 * Answer the game's questions about the running competition and take in results for its two
 * boards. The handlers first ask for the competition that runs now, and a result is kept only if
 * the request names that competition's number. A board holds one row per player and competition,
 * which changes only for a better score. Winnings wait on the player's row until they are
 * collected, which sets them back to zero.
 */
#include "protocol/keys.h"
#include "server/community/competition.h"
#include "server/community/title.h"
#include "server/events/event_table.h"
#include "server/service.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace key = protocol::key;

namespace {

/// How often the game should look again while a competition runs.
constexpr std::int64_t refresh_ms = 60 * 60 * ms_per_second;

// The database kind is passed along with the session, and the event's own time decides what runs
// now.
Competition running(Event_Context& event) {
    return running_competition(event.context.sql, event.context.service.database().kind(), event.context.now_ms);
}

/// Results count only for the competition that runs.
void check_index(const Competition& held, int index, std::string_view field) {
    if (index != held.number) {
        throw Request_Error(HTTP_STATUS::conflict, std::string(field), "NOT_THE_RUNNING_COMPETITION");
    }
}

// Inserts the player's first score, or replaces the stored one if the new one is better: lower on
// the speedrun board, higher on the other. An equal score fails the strict comparison, so the row
// keeps its earlier time as well. With 5000 stored on the speedrun board, 4900 replaces it and a
// second 5000 changes nothing.
void keep_best(Event_Context& event, const Competition& held, BOARD board, int score) {
    const int board_number = static_cast<int>(board);
    // Joined into the SQL text below, because an operator cannot be bound as a value; it is one of
    // two fixed strings.
    const std::string better = board == BOARD::speedrun ? "<" : ">";
    event.context.sql << "INSERT INTO leaderboard (competition, board, player_id, score, updated) "
                         "VALUES (:c, :b, :p, :s, :u) ON CONFLICT (competition, board, player_id) DO UPDATE SET "
                         "score = excluded.score, updated = excluded.updated WHERE excluded.score " +
                             better + " leaderboard.score",
        soci::use(held.number), soci::use(board_number), soci::use(event.caller.player), soci::use(score),
        soci::use(event.context.now_ms);
}

} // namespace

nlohmann::ordered_json competition_index(Event_Context& event) {
    const Competition held = running(event);
    auto& sql = event.context.sql;
    nlohmann::ordered_json winners = nlohmann::ordered_json::array();
    const auto past = settled_competitions(sql);
    // Walks the settled competitions from last to first. Each adds two entries to one flat list,
    // speedrun winner and then endurance winner, so the order of these two calls is part of the
    // answer's format.
    for (auto each = past.rbegin(); each != past.rend(); ++each) {
        winners.push_back(each->speedrun_winner);
        winners.push_back(each->endurance_winner);
    }
    nlohmann::ordered_json holders = nlohmann::ordered_json::array();
    {
        std::int64_t id = 0;
        std::string name;
        std::int64_t since = 0;
        soci::statement query = (sql.prepare << "SELECT t.id, p.display_name, t.since FROM title_holders t JOIN "
                                                "players p ON p.id = t.player_id ORDER BY t.id DESC",
                                 soci::into(id), soci::into(name), soci::into(since));
        // Past holders only, newest first, each reign once: the holder of now is the title holder setting, and
        // each past reign lasted until the next sale.
        query.execute();
        std::int64_t until = 0;
        bool current = true;
        // The statement was executed without fetching, so the first pass sees the newest row. With
        // reigns that began at 100, 250 and 400, that pass only sets until to 400; the next rows
        // give title_days(250, 400) and title_days(100, 250). An empty table gives an empty list.
        while (query.fetch()) {
            if (!current) {
                holders.push_back(name);
                holders.push_back(std::to_string(title_days(since, until)));
            }
            current = false;
            until = since;
        }
    }
    nlohmann::ordered_json info;
    info[key::main_index] = held.number;
    // Never later than the end of the competition: with three hours left the game is told to look
    // again in one hour, with twenty minutes left at the end itself.
    info[key::next_update_timecode] = std::min(held.ends, event.context.now_ms + refresh_ms);
    info[key::next_comp_complete_timecode] = held.ends;
    info[key::previous_winners] = winners;
    info[key::previous_gods] = holders;
    return {{key::focus_current_index_info, info}};
}

// Hands over the waiting amount once: a player with 30 is answered 30, and a second call right
// after it is answered 0.
nlohmann::ordered_json uncollected_deltas(Event_Context& event) {
    // The competition itself is not used, so the call matters only for what it may do to stored
    // data. It has to come before the amount is read for any such change to show in the answer.
    running(event);
    auto& sql = event.context.sql;
    const DATABASE_KIND kind = event.context.service.database().kind();
    Write_Transaction transaction(sql, kind);
    // Held until the zero is written: a settlement's payment waits for it, and a second collection reads the zero.
    int deltas = 0;
    sql << "SELECT uncollected_deltas FROM players WHERE id = :p" + row_lock(kind), soci::use(event.caller.player),
        soci::into(deltas);
    sql << "UPDATE players SET uncollected_deltas = 0 WHERE id = :p", soci::use(event.caller.player);
    transaction.commit();
    return {{key::uncollected_deltas, deltas}};
}

nlohmann::ordered_json update_speedrun(Event_Context& event) {
    const int index = integer_field(event.attributes, key::speedrun_num);
    // The name is not kept: the score is stored under the caller's own player id, whatever name
    // the request gives.
    text_field(event.attributes, key::speedrun_player_name);
    const int hundredths = integer_field(event.attributes, key::speedrun_player_time);
    // Lower is better on this board, so a time of 0 or less would beat every real one.
    if (hundredths <= 0) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::speedrun_player_time), "INVALID");
    }
    const Competition held = running(event);
    check_index(held, index, key::speedrun_num);
    keep_best(event, held, BOARD::speedrun, hundredths);
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json update_first_to_finish(Event_Context& event) {
    const int index = integer_field(event.attributes, key::first_to_finish_number);
    text_field(event.attributes, key::first_to_finish_player_name);
    const int furthest = integer_field(event.attributes, key::furthest_level);
    // The furthest level counts from 1, and the upper bound keeps a score from exceeding the
    // levels there are.
    if (furthest < 1 || furthest > endurance_level_count) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::furthest_level), "INVALID");
    }
    const Competition held = running(event);
    check_index(held, index, key::first_to_finish_number);
    keep_best(event, held, BOARD::endurance, furthest);
    return nlohmann::ordered_json::object();
}

} // namespace zuv::server
