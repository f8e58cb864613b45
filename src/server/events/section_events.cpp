/*
 * Builds the lists that the game shows of levels, players, creators and competitions. A handler
 * gathers ids by a query or a community function, expands them into records, and wraps the list in
 * a section tagged with its ONLINE_LEVEL_MODE; new_uploads instead answers under a key of its own.
 * The handlers for a numbered competition go through named_competition first and answer from an
 * empty list when it finds nothing. Where time matters they use context.now_ms, so one request
 * works with a single moment throughout.
 */
#include "protocol/events.h"
#include "protocol/keys.h"
#include "protocol/sections.h"
#include "server/accounts/names.h"
#include "server/community/bands.h"
#include "server/community/competition.h"
#include "server/community/level_records.h"
#include "server/community/people.h"
#include "server/community/tallies.h"
#include "server/community/title.h"
#include "server/events/event_table.h"
#include "server/events/section_steps.h"
#include "server/service.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace zuv::server {

namespace key = protocol::key;
using protocol::ONLINE_LEVEL_MODE;

namespace {

/// How far back the likes of the trending list reach.
constexpr std::int64_t trending_days = 7;
/// Followed creators that a request names.
constexpr int followed_slots = 30;

/// The competition that a section names, or the running one when it names none.
std::optional<Competition> named_competition(Event_Context& event, std::string_view field) {
    const int number = integer_field(event.attributes, field);
    // The result is dropped; the call comes before the lookup so that a change it makes to the
    // stored competitions is already visible there.
    running_competition(event.context.sql, event.context.service.database().kind(), event.context.now_ms);
    return competition(event.context.sql, number);
}

/// One padded row per place: the speedrun's times in seconds, the endurance run's furthest levels.
nlohmann::ordered_json competition_record(soci::session& sql, const Competition& held, BOARD board) {
    // The record has the same keys for either board and for short lists: missing level ids and
    // names become empty strings, and the values of the other board become zero. The JSON type
    // keeps insertion order, so the order of the loops is the order of the keys.
    nlohmann::ordered_json record;
    record[key::collection_number] = held.number;
    const auto& levels = board == BOARD::speedrun ? held.speedrun : held.endurance;
    for (int i = 0; i < speedrun_level_count; ++i) {
        record["level_ID_" + std::to_string(i + 1)] = i < static_cast<int>(levels.size()) ? levels[i] : "";
    }
    const auto rows = leaderboard(sql, held.number, board, leaderboard_rows);
    // Places are written with two digits: index 0 gives 01, index 8 gives 09 and index 9 gives 10.
    const auto place = [](int i) { return (i < 9 ? "0" : "") + std::to_string(i + 1); };
    for (int i = 0; i < leaderboard_rows; ++i) {
        record["winner_" + place(i)] = i < static_cast<int>(rows.size()) ? shown_name(rows[i].name) : "";
    }
    for (int i = 0; i < leaderboard_rows; ++i) {
        const bool filled = i < static_cast<int>(rows.size()) && board == BOARD::speedrun;
        // Speedrun scores are hundredths of a second: 4523 is answered as 45.23. Dividing by 100.0
        // keeps the fraction.
        record["winner_" + place(i) + "_time"] = filled ? rows[i].score / 100.0 : 0.0;
    }
    for (int i = 0; i < leaderboard_rows; ++i) {
        const bool filled = i < static_cast<int>(rows.size()) && board == BOARD::endurance;
        record["furthest_level_" + place(i)] = filled ? rows[i].score : 0;
    }
    return record;
}

} // namespace

nlohmann::ordered_json new_levels(Event_Context& event) {
    return section(ONLINE_LEVEL_MODE::NEW,
                   // Every stored level counts, whatever its date: a clock set back must not hide the newest.
                   tile_records(event, ids(event.context.sql,
                                           "SELECT id FROM levels WHERE deleted = 0 "
                                           "ORDER BY created DESC, id DESC LIMIT :l",
                                           {}, list_length)));
}

// A slot is listed while until is later than now, the exact complement of the test by which
// promote_level takes a slot, so with until equal to now it is free and no longer shown. The slot
// that ends soonest comes first.
nlohmann::ordered_json promoted_levels(Event_Context& event) {
    return section(
        ONLINE_LEVEL_MODE::PROMOTED,
        tile_records(event, ids(event.context.sql,
                                "SELECT s.level_id FROM promotion_slots s JOIN levels l ON l.id = s.level_id "
                                "WHERE l.deleted = 0 AND s.until > :n ORDER BY s.until LIMIT :l",
                                {std::nullopt, event.context.now_ms}, promotion_slot_count)));
}

nlohmann::ordered_json top_levels_section(Event_Context& event) {
    // The six events differ in their mode and band, so they share this handler and are told apart
    // by event.code. A new band needs a row here and one in the event table; with the latter alone
    // the request ends in UNKNOWN_EVENT.
    static constexpr std::pair<std::string_view, std::pair<ONLINE_LEVEL_MODE, BAND>> bands[] = {
        {protocol::event::top_levels_auto, {ONLINE_LEVEL_MODE::TOP_AUTO, BAND::auto_play}},
        {protocol::event::top_levels, {ONLINE_LEVEL_MODE::TOP, BAND::easy}},
        {protocol::event::top_levels_medium, {ONLINE_LEVEL_MODE::TOP_MED, BAND::medium}},
        {protocol::event::top_levels_hard, {ONLINE_LEVEL_MODE::TOP_HARD, BAND::hard}},
        {protocol::event::top_levels_harder, {ONLINE_LEVEL_MODE::TOP_HARDER, BAND::harder}},
        {protocol::event::top_levels_extreme, {ONLINE_LEVEL_MODE::TOP_EXTREME, BAND::extreme}},
    };
    for (const auto& [code, which] : bands) {
        if (code == event.code) {
            return section(which.first, tile_records(event, band_levels(event, which.second, "l.likes DESC, l.id DESC",
                                                                        list_length)));
        }
    }
    throw Request_Error(HTTP_STATUS::bad_request, "eventKey", "UNKNOWN_EVENT");
}

nlohmann::ordered_json trending_levels(Event_Context& event) {
    auto& sql = event.context.sql;
    // Must run before the query, which reads the recent_likes table it works on. The cut-off lies
    // 7 * 86,400,000 = 604,800,000 ms before now_ms. The bound 0 in the query then leaves out
    // levels with no recent likes.
    move_recent_likes(sql, event.context.service.database().kind(), event.context.now_ms - trending_days * ms_per_day);
    return section(
        ONLINE_LEVEL_MODE::TRENDING,
        tile_records(event, ids(sql,
                                "SELECT l.id FROM recent_likes k JOIN levels l ON l.id = k.level_id "
                                "WHERE l.deleted = 0 AND k.likes > :n ORDER BY k.likes DESC, k.level_id DESC "
                                "LIMIT :l",
                                {std::nullopt, 0}, list_length)));
}

nlohmann::ordered_json new_pro_levels(Event_Context& event) {
    // Used inclusively by the query: a creator whose quality equals the threshold has their levels
    // listed.
    const std::int64_t threshold = setting_integer(event.context.sql, "CREATOR_HIGH_QUALITY_THRESHOLD");
    return section(
        ONLINE_LEVEL_MODE::NEW_PRO,
        tile_records(event, ids(event.context.sql,
                                "SELECT l.id FROM levels l JOIN players p ON p.id = l.creator_id WHERE "
                                "l.deleted = 0 AND p.creator_quality >= :n ORDER BY l.created DESC, l.id DESC "
                                "LIMIT :l",
                                {std::nullopt, threshold}, list_length)));
}

nlohmann::ordered_json top_players_section(Event_Context& event) {
    auto& sql = event.context.sql;
    return section(ONLINE_LEVEL_MODE::TOP_PLAYERS,
                   top_player_records(sql, top_players(sql, list_length), band_thresholds(sql)));
}

nlohmann::ordered_json my_player_info(Event_Context& event) {
    auto& sql = event.context.sql;
    // The record must already hold num_days_goo as a number, because get throws on another type.
    // With 12 earlier days and 3 in the current title, the answer is 15.
    auto record = own_player_record(sql, event.caller.player, band_thresholds(sql));
    // The days of titles held before, and those of the one held now.
    record[key::num_days_goo] = record[key::num_days_goo].get<std::int64_t>() +
                                days_of_current_title(sql, event.caller.player, event.context.now_ms);
    return section(ONLINE_LEVEL_MODE::MY_PLAYER_INFO, nlohmann::ordered_json::array({record}));
}

nlohmann::ordered_json top_creators_section(Event_Context& event) {
    auto& sql = event.context.sql;
    return section(ONLINE_LEVEL_MODE::TOP_CREATORS, creator_records(sql, top_creators(sql, list_length)));
}

nlohmann::ordered_json following_creators(Event_Context& event) {
    auto& sql = event.context.sql;
    std::vector<std::int64_t> listed;
    // Slots are numbered from 1 and read to the end even when some are empty, so a gap does not
    // hide later names. The creators are gathered in slot order.
    for (int slot = 1; slot <= followed_slots; ++slot) {
        const std::string name =
            optional_text(event.attributes, std::string(key::creator_name_prefix) + std::to_string(slot));
        if (name.empty()) {
            continue;
        }
        const std::string wanted = name_key(name);
        std::int64_t creator = 0;
        soci::indicator found = soci::i_null;
        sql << "SELECT id FROM players WHERE display_key = :k", soci::use(wanted), soci::into(creator, found);
        // A name with no player is passed over, and a player named in two slots is listed once, at
        // the first.
        if (found == soci::i_ok && std::find(listed.begin(), listed.end(), creator) == listed.end()) {
            listed.push_back(creator);
        }
    }
    return section(ONLINE_LEVEL_MODE::FOLLOWING, creator_records(sql, listed));
}

nlohmann::ordered_json speedrun_data(Event_Context& event) {
    // A number with no competition gives an empty list, not an error, so the client still receives
    // a section.
    const auto held = named_competition(event, key::speedrun_num);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (held) {
        list.push_back(competition_record(event.context.sql, *held, BOARD::speedrun));
    }
    return section(ONLINE_LEVEL_MODE::SPEEDRUN_DATA, list);
}

nlohmann::ordered_json first_to_finish_data(Event_Context& event) {
    const auto held = named_competition(event, key::first_to_finish_num);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (held) {
        list.push_back(competition_record(event.context.sql, *held, BOARD::endurance));
    }
    return section(ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA, list);
}

nlohmann::ordered_json speedrun_levels(Event_Context& event) {
    const auto held = named_competition(event, key::speedrun_num);
    // level_ids_of turns the level ids held by the competition into the row ids that records
    // takes.
    return section(
        ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS,
        records(event, held ? level_ids_of(event.context.sql, held->speedrun) : std::vector<std::int64_t>{}));
}

nlohmann::ordered_json first_to_finish_levels(Event_Context& event) {
    const auto held = named_competition(event, key::first_to_finish_num);
    return section(
        ONLINE_LEVEL_MODE::FIRST_TO_FINISH_LEVELS,
        records(event, held ? level_ids_of(event.context.sql, held->endurance) : std::vector<std::int64_t>{}));
}

nlohmann::ordered_json collection_levels(Event_Context& event) {
    // One competition carries the collection, speedrun and endurance lists together, so this
    // differs from the two handlers above in the request field it reads and the list it picks.
    const auto held = named_competition(event, key::collection_num);
    return section(
        ONLINE_LEVEL_MODE::COLLECTION,
        records(event, held ? level_ids_of(event.context.sql, held->collection) : std::vector<std::int64_t>{}));
}

nlohmann::ordered_json touched_levels_section(Event_Context& event) {
    auto& sql = event.context.sql;
    // Unlike the sections above, this takes no number from the request: the touched levels are
    // those of the running competition.
    const Competition running = running_competition(sql, event.context.service.database().kind(), event.context.now_ms);
    return section(ONLINE_LEVEL_MODE::TOUCHED, records(event, touched_levels(sql, running.number)));
}

// Levels dated after now_ms are held back here, whereas new_levels shows them.
nlohmann::ordered_json new_uploads(Event_Context& event) {
    return {{key::uploaded_data_list, records(event, ids(event.context.sql,
                                                         "SELECT id FROM levels WHERE deleted = 0 AND created <= :n "
                                                         "ORDER BY created DESC, id DESC LIMIT :l",
                                                         {std::nullopt, event.context.now_ms}, list_length))}};
}

} // namespace zuv::server
