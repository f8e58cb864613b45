/*
 * Carry out the events in which a player acts on levels, on a creator or on their own profile:
 * likes, results, reports, reactions, follows, deletion, colour and the like. A handler reads its
 * fields from the request, turns an upload id into a stored level's id where it needs one, writes
 * through the event's session and answers a JSON object, often an empty one. Where a row and its
 * counters must agree, the handler opens a write transaction and commits it before answering.
 * Those counters move only if the database reports that the row really changed, so a repeated
 * request does not count twice.
 */
#include "protocol/keys.h"
#include "server/accounts/names.h"
#include "server/community/bands.h"
#include "server/community/cloud_save.h"
#include "server/community/competition.h"
#include "server/community/level_records.h"
#include "server/community/tallies.h"
#include "server/community/title.h"
#include "server/events/event_steps.h"
#include "server/events/event_table.h"
#include "server/service.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zuv::server {

namespace key = protocol::key;

namespace {

/// The colours that a creator can choose for their levels.
constexpr int colour_count = 32;
/// Reactions run from 1 to 19; 0 is none.
constexpr int reaction_count = 20;

/// Applies `assignment`, a fixed text of this file, to the level that the request names.
nlohmann::ordered_json change_named_level(Event_Context& event, std::string_view field, std::string_view assignment) {
    const std::int64_t level = named_level(event, field);
    // The assignment becomes part of the SQL text and is not bound, so it must never hold anything
    // from a request. With "plays = plays + 1" the database does the addition itself, so two
    // requests at once both count, and one statement needs no transaction here.
    event.context.sql << "UPDATE levels SET " + std::string(assignment) + " WHERE id = :l", soci::use(level);
    return nlohmann::ordered_json::object();
}

/// Adds a row unless the player already has it; answers whether it was added.
bool add_once(soci::session& sql, const std::string& insert, std::int64_t player, std::int64_t level) {
    // The conflict clause is appended here, so `insert` must end after its VALUES list. The two
    // ids are bound by position, player first; the second need not be a level, as follow_creator
    // passes a creator there.
    soci::statement statement =
        (sql.prepare << insert + " ON CONFLICT DO NOTHING", soci::use(player), soci::use(level));
    statement.execute(true);
    return affected(statement) == 1;
}

// Answers whether exactly one row was deleted. The SQL must therefore match at most one row for
// the pair of ids: a delete of two rows would answer false. The ids are bound by position, player
// first.
bool remove(soci::session& sql, const std::string& remove_sql, std::int64_t player, std::int64_t level) {
    soci::statement statement = (sql.prepare << remove_sql, soci::use(player), soci::use(level));
    statement.execute(true);
    return affected(statement) == 1;
}

// Answers 0 when no row has this id, because the query then leaves the starting value alone.
std::int64_t creator_of(soci::session& sql, std::int64_t level) {
    std::int64_t creator = 0;
    sql << "SELECT creator_id FROM levels WHERE id = :l", soci::use(level), soci::into(creator);
    return creator;
}

} // namespace

// A positive direction adds a like; zero or a negative one takes it back. The row in likes decides
// whether anything is counted: the level's total, the creator's total and the recent count move
// together, by one, in the same transaction. A second like from the same player inserts nothing
// and moves none of them.
nlohmann::ordered_json rate_level(Event_Context& event) {
    const int direction = integer_field(event.attributes, key::direction);
    const std::int64_t level = named_level(event, key::upload_id);
    auto& sql = event.context.sql;
    auto transaction = write_transaction(event);
    const std::int64_t player = event.caller.player;
    if (direction > 0) {
        soci::statement like = (sql.prepare << "INSERT INTO likes (player_id, level_id, created) VALUES (:p, :l, :c) "
                                               "ON CONFLICT DO NOTHING",
                                soci::use(player), soci::use(level), soci::use(event.context.now_ms));
        like.execute(true);
        if (affected(like) == 1) {
            sql << "UPDATE levels SET likes = likes + 1 WHERE id = :l", soci::use(level);
            shift_creator_likes(sql, creator_of(sql, level), 1);
            count_recent_like(sql, level, event.context.now_ms, 1);
        }
    } else {
        std::int64_t created = 0;
        // Starts as null so that a query without a row leaves it different from i_ok, which means
        // that there is no like to take back.
        soci::indicator found = soci::i_null;
        // The time of the like is read before the delete, which would lose it. The recent count
        // needs it below: a like was added under its own time, so it has to be taken out under
        // that time and not under the present one.
        sql << "SELECT created FROM likes WHERE player_id = :p AND level_id = :l", soci::use(player), soci::use(level),
            soci::into(created, found);
        // Finding the like is not enough. Two removals at once may both read it, but only one
        // deletes the row, and only that one may lower the counters.
        if (found == soci::i_ok &&
            remove(sql, "DELETE FROM likes WHERE player_id = :p AND level_id = :l", player, level)) {
            sql << "UPDATE levels SET likes = likes - 1 WHERE id = :l", soci::use(level);
            shift_creator_likes(sql, creator_of(sql, level), -1);
            count_recent_like(sql, level, created, -1);
        }
    }
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    // Runs for a repeated like too, since it does not depend on the insert above. Taking a like
    // back writes nothing to the cloud copy here and answers without an increment.
    if (event.caller.has_password && direction > 0) {
        const int increment = next_cloud_increment(sql, player);
        Cloud_Result liked;
        liked.upload_id = text_field(event.attributes, key::upload_id);
        liked.liked = 1;
        merge_cloud_result(sql, player, liked, increment);
        answer[key::increment] = increment;
    }
    transaction.commit();
    return answer;
}

// Nothing is kept per player, so repeated calls from one player each add a play.
nlohmann::ordered_json times_played(Event_Context& event) {
    return change_named_level(event, key::upload_id, "plays = plays + 1");
}

nlohmann::ordered_json times_started(Event_Context& event) {
    return change_named_level(event, key::upload_id, "starts = starts + 1");
}

// Stores one finished run in two places that follow different rules: the completions table, which
// needs a stored level and a caller who is not blocked, and the player's cloud copy, which needs a
// caller with a password. Both writes share one transaction, and the fields are checked before it
// opens.
nlohmann::ordered_json level_result(Event_Context& event) {
    const auto& attributes = event.attributes;
    Cloud_Result result;
    result.upload_id = text_field(attributes, key::upload_id);
    // The id is checked by length alone, because it may name a level that is not stored;
    // named_level would refuse such a request.
    if (result.upload_id.empty() || result.upload_id.size() > longest_cloud_id) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::upload_id), "INVALID");
    }
    result.played = true;
    result.time_met = integer_field(attributes, key::completed_time) != 0;
    result.taps_met = integer_field(attributes, key::completed_taps) != 0;
    const int hundredths = integer_field(attributes, key::best_time);
    const int taps = integer_field(attributes, key::best_taps);
    // Only a positive rating counts as a like; zero and negative ratings both become 0.
    result.liked = integer_field(attributes, key::current_rating) > 0 ? 1 : 0;
    result.taps_unlocked = integer_field(attributes, key::taps_unlocked) != 0;
    result.time_unlocked = integer_field(attributes, key::time_unlocked) != 0;
    integer_field(attributes, key::current_bits);
    integer_field(attributes, key::level_type);
    if (hundredths < 0 || taps < 0) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(hundredths < 0 ? key::best_time : key::best_taps),
                            "INVALID");
    }
    result.best_taps = taps;
    // The table keeps whole hundredths while the cloud result holds seconds: 1234 becomes 12.34.
    // Dividing by 100 instead of 100.0 would drop the fraction and give 12.
    result.best_time = hundredths / 100.0;

    auto& sql = event.context.sql;
    auto transaction = write_transaction(event);
    const std::int64_t player = event.caller.player;
    // The level's table of results is community data; the player's cloud copy is their own and outlives the level.
    const std::int64_t level = level_id(sql, result.upload_id);
    // An id of 0 means that no level was found. In that case, or for a blocked caller, the
    // completion and the score are skipped, but the cloud copy below is still written.
    if (level != 0 && !event.caller.blocked) {
        // The insert's own answer tells a first completion: of two at once, the second waits for the first's row.
        soci::statement first =
            (sql.prepare << "INSERT INTO completions (player_id, level_id, hundredths, taps) VALUES (:p, :l, :h, :t) "
                            "ON CONFLICT (player_id, level_id) DO NOTHING",
             soci::use(player), soci::use(level), soci::use(hundredths), soci::use(taps));
        first.execute(true);
        if (affected(first) == 1) {
            // A first completion adds the weight of the level's band as it stands now.
            int weight = 0;
            sql << "SELECT " + weight_sql(band_thresholds(sql)) + " FROM levels l WHERE l.id = :l", soci::use(level),
                soci::into(weight);
            shift_player_score(sql, player, weight);
        } else {
            // Time and taps improve separately, so the row can join the best of two runs: a stored
            // 1200 and 30 followed by a run of 1100 and 35 leaves 1100 and 30. The player's score
            // is not touched on this path, since the level's weight was added with the first
            // completion.
            sql << "INSERT INTO completions (player_id, level_id, hundredths, taps) VALUES (:p, :l, :h, :t) "
                   "ON CONFLICT (player_id, level_id) DO UPDATE SET "
                   "hundredths = CASE WHEN excluded.hundredths < completions.hundredths THEN excluded.hundredths "
                   "ELSE completions.hundredths END, "
                   "taps = CASE WHEN excluded.taps < completions.taps THEN excluded.taps ELSE completions.taps END",
                soci::use(player), soci::use(level), soci::use(hundredths), soci::use(taps);
        }
    }
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    if (event.caller.has_password) {
        // The same increment goes into the merge and into the answer, so the client learns the
        // number under which this result was stored.
        const int increment = next_cloud_increment(sql, player);
        merge_cloud_result(sql, player, result, increment);
        answer[key::increment] = increment;
    }
    transaction.commit();
    return answer;
}

// A player's second report of the same level adds no row and leaves the count alone, yet gets the
// same empty answer. The transaction keeps the row and the count in step.
nlohmann::ordered_json report_level(Event_Context& event) {
    const std::int64_t level = named_level(event, key::upload_id);
    auto& sql = event.context.sql;
    auto transaction = write_transaction(event);
    if (add_once(sql, "INSERT INTO reports (player_id, level_id) VALUES (:p, :l)", event.caller.player, level)) {
        sql << "UPDATE levels SET reports = reports + 1 WHERE id = :l", soci::use(level);
    }
    transaction.commit();
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json set_reaction(Event_Context& event) {
    const std::int64_t level = named_level(event, key::reaction_level_id);
    const int emoji = integer_field(event.attributes, key::emoji_int);
    if (emoji < 0 || emoji >= reaction_count) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::emoji_int), "INVALID");
    }
    // A player has one reaction per level, and a new one replaces the old. Taking a reaction back
    // with 0 stores 0 in the row instead of deleting it.
    event.context.sql << "INSERT INTO reactions (player_id, level_id, emoji) VALUES (:p, :l, :e) "
                         "ON CONFLICT (player_id, level_id) DO UPDATE SET emoji = excluded.emoji",
        soci::use(event.caller.player), soci::use(level), soci::use(emoji);
    return nlohmann::ordered_json::object();
}

// Following twice, or dropping a creator who is not followed, changes nothing and still succeeds.
// The name is looked up before the add or remove value is judged, so a request wrong in both is
// refused for the name.
nlohmann::ordered_json follow_creator(Event_Context& event) {
    const int add = integer_field(event.attributes, key::add_or_remove);
    const std::string wanted = name_key(text_field(event.attributes, key::player_to_add_to));
    auto& sql = event.context.sql;
    std::int64_t creator = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT id FROM players WHERE display_key = :k", soci::use(wanted), soci::into(creator, found);
    if (found != soci::i_ok) {
        throw Request_Error(HTTP_STATUS::not_found, std::string(key::player_to_add_to), "UNKNOWN");
    }
    if (add == 1) {
        add_once(sql, "INSERT INTO follows (follower_id, creator_id) VALUES (:p, :c)", event.caller.player, creator);
    } else if (add == 0) {
        remove(sql, "DELETE FROM follows WHERE follower_id = :p AND creator_id = :c", event.caller.player, creator);
    } else {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::add_or_remove), "INVALID");
    }
    return nlohmann::ordered_json::object();
}

// Marks the level as deleted and keeps its row. The checks run in order: owner or admin, then not
// in a competition, then still live. An admin passes the first check for anyone's level but is
// held by the other two like the owner.
nlohmann::ordered_json delete_level(Event_Context& event) {
    const std::int64_t level = named_level(event, key::level_id);
    auto& sql = event.context.sql;
    auto transaction = write_transaction(event);
    std::int64_t creator = 0;
    int focus = 0;
    sql << "SELECT creator_id, focus FROM levels WHERE id = :l", soci::use(level), soci::into(creator),
        soci::into(focus);
    if (creator != event.caller.player && !event.caller.admin) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_OWNER");
    }
    if (focus != 0) {
        throw Request_Error(HTTP_STATUS::conflict, std::string(key::level_id), "IN_COMPETITION");
    }
    // Taken by the update that finds the level live, so that two deletions at once count it out once.
    soci::statement take =
        (sql.prepare << "UPDATE levels SET deleted = 1 WHERE id = :l AND deleted = 0", soci::use(level));
    take.execute(true);
    if (affected(take) != 1) {
        throw Request_Error(HTTP_STATUS::not_found, std::string(key::level_id), "UNKNOWN_LEVEL");
    }
    int likes = 0;
    // Read after the update above, which holds the row until the commit, so the total cannot
    // change between this read and the subtraction. A level with 12 likes shifts its creator's
    // total by -12.
    sql << "SELECT likes FROM levels WHERE id = :l", soci::use(level), soci::into(likes);
    shift_creator_likes(sql, creator, -likes);
    count_level_removed(sql, creator);
    sql << "UPDATE promotion_slots SET until = 0 WHERE level_id = :l", soci::use(level);
    transaction.commit();
    return nlohmann::ordered_json::object();
}

// Sets the mark only; the level's reports and their count stay as they are.
nlohmann::ordered_json level_not_offensive(Event_Context& event) {
    return change_named_level(event, key::level_id, "cleared = 1");
}

nlohmann::ordered_json set_focus_status(Event_Context& event) {
    const std::int64_t level = named_level(event, key::upload_id);
    const int status = integer_field(event.attributes, key::focus_status);
    // Any value other than 0 stored here makes delete_level refuse the level, until 0 is stored
    // again.
    event.context.sql << "UPDATE levels SET focus = :f WHERE id = :l", soci::use(status), soci::use(level);
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json update_creator_quality(Event_Context& event) {
    integer_field(event.attributes, key::creator_num_levels_uploaded);
    const int quality = integer_field(event.attributes, key::creator_quality);
    if (quality < 0) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::creator_quality), "INVALID");
    }
    event.context.sql << "UPDATE players SET creator_quality = :q WHERE id = :p", soci::use(quality),
        soci::use(event.caller.player);
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json update_colour(Event_Context& event) {
    const int colour = integer_field(event.attributes, key::new_colour_index);
    if (colour < 0 || colour >= colour_count) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::new_colour_index), "INVALID");
    }
    // The title holder is looked up only when the title colour is asked for; other colours in
    // range, 0 to 31, skip the query.
    if (colour == title_holder_colour && title_holder(event.context.sql) != event.caller.player) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_TITLE_HOLDER");
    }
    event.context.sql << "UPDATE players SET colour = :c WHERE id = :p", soci::use(colour),
        soci::use(event.caller.player);
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json creator_count(Event_Context& event) {
    return {{key::num_creators, tally_value(event.context.sql, tally::creators)}};
}

nlohmann::ordered_json set_verified_value(Event_Context& event) {
    const std::int64_t level = named_level(event, key::level_id);
    // The measurement's figures say how exact the timing is; they are kept beside the level and do not enter its
    // difficulty, which counts starts per completion.
    nlohmann::ordered_json figures;
    figures[key::verified] = integer_field(event.attributes, key::verified);
    // The field names are the plain key followed by _2 up to _6, which makes six figures together
    // with the plain one.
    for (int i = 2; i <= 6; ++i) {
        const std::string name = std::string(key::verified) + "_" + std::to_string(i);
        figures[name] = integer_field(event.attributes, name);
    }
    // The level records answer the version of the measurement as `verified`: the game compares it with the current
    // version to show how fresh the verification is.
    const int version = integer_field(event.attributes, key::verified_ver);
    figures[key::verified_ver] = version;
    const std::string text = figures.dump();
    // The column named verified takes the version. The figure that the request sends under the key
    // verified is found only in the measurement text.
    event.context.sql << "UPDATE levels SET verified = :v, measurement = :m WHERE id = :l", soci::use(version),
        soci::use(text), soci::use(level);
    return nlohmann::ordered_json::object();
}

} // namespace zuv::server
