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
#include "server/service.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace zuv::server {

namespace key = protocol::key;
using protocol::ONLINE_LEVEL_MODE;
using protocol::SEARCH_SORT;
using protocol::SEARCH_TYPE;

namespace {

/// The most results that one search answers.
constexpr int longest_search = 360;
/// How far back the likes of the trending list reach.
constexpr std::int64_t trending_days = 7;
/// Followed creators that a request names.
constexpr int followed_slots = 30;

const std::string& section_key(ONLINE_LEVEL_MODE mode) {
    static const auto keys = [] {
        std::array<std::string, protocol::section_count> out;
        for (int i = 0; i < protocol::section_count; ++i) {
            out[i] = std::string(protocol::section_keys[i]);
        }
        return out;
    }();
    return keys[static_cast<int>(mode)];
}

nlohmann::ordered_json section(ONLINE_LEVEL_MODE mode, nlohmann::ordered_json list) {
    nlohmann::ordered_json answer;
    answer[section_key(mode)] = std::move(list);
    return answer;
}

/// The parameters of a list query, bound in this order: the text, the number, then the limit.
struct Query_Values {
    std::optional<std::string> text;
    std::optional<std::int64_t> number;
};

std::vector<std::int64_t> ids(soci::session& sql, const std::string& query, const Query_Values& values, int limit) {
    std::vector<std::int64_t> out;
    std::int64_t id = 0;
    soci::statement statement(sql);
    statement.alloc();
    statement.prepare(query);
    std::string text = values.text.value_or("");
    std::int64_t number = values.number.value_or(0);
    if (values.text) {
        statement.exchange(soci::use(text));
    }
    if (values.number) {
        statement.exchange(soci::use(number));
    }
    statement.exchange(soci::use(limit));
    statement.exchange(soci::into(id));
    statement.define_and_bind();
    statement.execute(false);
    while (statement.fetch()) {
        out.push_back(id);
    }
    return out;
}

/// A LIKE pattern that finds the name anywhere, its own wildcards taken literally.
std::string contains_pattern(std::string_view name) {
    std::string pattern = "%";
    for (const char c : name_key(name)) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "%";
}

nlohmann::ordered_json records(Event_Context& event, const std::vector<std::int64_t>& levels) {
    return level_records(event.context.sql, levels);
}

/// The lists that the game loads on its way into the community pages, where it shows each level as a tile and reads
/// none of the players' lists; a popular level's players would make up most of the answer.
nlohmann::ordered_json tile_records(Event_Context& event, const std::vector<std::int64_t>& levels) {
    return level_records(event.context.sql, levels, PLAYER_LISTS::left_out);
}

std::vector<std::int64_t> band_levels(Event_Context& event, BAND band, const std::string& order, int limit) {
    const std::string query = "SELECT l.id FROM levels l WHERE l.deleted = 0 AND " +
                              band_sql(band_thresholds(event.context.sql)) + " = :n ORDER BY " + order + " LIMIT :l";
    return ids(event.context.sql, query, {std::nullopt, static_cast<int>(band)}, limit);
}

std::vector<std::int64_t> level_ids_of(soci::session& sql, const std::vector<std::string>& upload_ids) {
    std::vector<std::int64_t> out;
    for (const std::string& upload_id : upload_ids) {
        if (const std::int64_t id = level_id(sql, upload_id)) {
            out.push_back(id);
        }
    }
    return out;
}

/// The competition that a section names, or the running one when it names none.
std::optional<Competition> named_competition(Event_Context& event, std::string_view field) {
    const int number = integer_field(event.attributes, field);
    running_competition(event.context.sql, event.context.service.database().kind(), event.context.now_ms);
    return competition(event.context.sql, number);
}

std::vector<std::int64_t> touched_levels(soci::session& sql, int number) {
    return ids(sql, "SELECT level_id FROM touches WHERE competition = :n ORDER BY day LIMIT :l", {std::nullopt, number},
               list_length);
}

/// One padded row per place: the speedrun's times in seconds, the endurance run's furthest levels.
nlohmann::ordered_json competition_record(soci::session& sql, const Competition& held, BOARD board) {
    nlohmann::ordered_json record;
    record[key::collection_number] = held.number;
    const auto& levels = board == BOARD::speedrun ? held.speedrun : held.endurance;
    for (int i = 0; i < speedrun_level_count; ++i) {
        record["level_ID_" + std::to_string(i + 1)] = i < static_cast<int>(levels.size()) ? levels[i] : "";
    }
    const auto rows = leaderboard(sql, held.number, board, leaderboard_rows);
    const auto place = [](int i) { return (i < 9 ? "0" : "") + std::to_string(i + 1); };
    for (int i = 0; i < leaderboard_rows; ++i) {
        record["winner_" + place(i)] = i < static_cast<int>(rows.size()) ? shown_name(rows[i].name) : "";
    }
    for (int i = 0; i < leaderboard_rows; ++i) {
        const bool filled = i < static_cast<int>(rows.size()) && board == BOARD::speedrun;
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

nlohmann::ordered_json promoted_levels(Event_Context& event) {
    return section(
        ONLINE_LEVEL_MODE::PROMOTED,
        tile_records(event, ids(event.context.sql,
                                "SELECT s.level_id FROM promotion_slots s JOIN levels l ON l.id = s.level_id "
                                "WHERE l.deleted = 0 AND s.until > :n ORDER BY s.until LIMIT :l",
                                {std::nullopt, event.context.now_ms}, promotion_slot_count)));
}

nlohmann::ordered_json top_levels_section(Event_Context& event) {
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
        if (found == soci::i_ok && std::find(listed.begin(), listed.end(), creator) == listed.end()) {
            listed.push_back(creator);
        }
    }
    return section(ONLINE_LEVEL_MODE::FOLLOWING, creator_records(sql, listed));
}

nlohmann::ordered_json check_creator_exists(Event_Context& event) {
    auto& sql = event.context.sql;
    const std::string wanted = name_key(text_field(event.attributes, key::name_to_check));
    std::vector<std::int64_t> creators;
    std::int64_t creator = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT id FROM players WHERE display_key = :k", soci::use(wanted), soci::into(creator, found);
    if (found == soci::i_ok) {
        creators.push_back(creator);
    }
    return section(ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS, creator_records(sql, creators));
}

nlohmann::ordered_json search_level_name(Event_Context& event) {
    const std::string pattern = contains_pattern(text_field(event.attributes, key::level_name));
    return section(ONLINE_LEVEL_MODE::SEARCHED_levels,
                   records(event, ids(event.context.sql,
                                      "SELECT id FROM levels WHERE deleted = 0 AND name_key LIKE :t ESCAPE '\\' "
                                      "ORDER BY likes DESC, id DESC LIMIT :l",
                                      {pattern, std::nullopt}, list_length)));
}

nlohmann::ordered_json search_creator_name(Event_Context& event) {
    auto& sql = event.context.sql;
    const std::string pattern = contains_pattern(optional_text(event.attributes, key::creator_display_name));
    const auto creators = ids(sql,
                              "SELECT id FROM players WHERE display_key LIKE :t ESCAPE '\\' "
                              "ORDER BY display_key LIMIT :l",
                              {pattern, std::nullopt}, list_length);
    return section(ONLINE_LEVEL_MODE::FRIENDS, creator_records(sql, creators));
}

nlohmann::ordered_json search_reported(Event_Context& event) {
    const int threshold = integer_field(event.attributes, key::report_threshold);
    return section(ONLINE_LEVEL_MODE::REPORTED,
                   records(event, ids(event.context.sql,
                                      "SELECT id FROM levels WHERE deleted = 0 AND cleared = 0 AND reports > :n "
                                      "ORDER BY reports DESC, id DESC LIMIT :l",
                                      {std::nullopt, threshold}, list_length)));
}

nlohmann::ordered_json search_all(Event_Context& event) {
    auto& sql = event.context.sql;
    const auto& attributes = event.attributes;
    const int type = integer_field(attributes, key::search_type);
    const std::string term = optional_text(attributes, key::level_name);
    const int sort = integer_field(attributes, key::sort_by_type);
    const int wanted = std::clamp(integer_field(attributes, key::num_levels), 0, longest_search);
    const int direction = integer_field(attributes, key::sort_direction);
    const std::string way = direction > 0 ? " ASC" : " DESC";

    std::string order;
    switch (static_cast<SEARCH_SORT>(sort)) {
    case SEARCH_SORT::date:
        order = "l.created" + way + ", l.id" + way;
        break;
    case SEARCH_SORT::quality:
        order = "(CAST(l.likes AS DOUBLE PRECISION) / (CASE WHEN l.plays > 1 THEN l.plays ELSE 1 END)) DESC, l.id DESC";
        break;
    case SEARCH_SORT::uncompleted:
        order = "l.plays ASC, l.created DESC";
        break;
    case SEARCH_SORT::random:
        order = "RANDOM()";
        break;
    case SEARCH_SORT::likes:
        order = "l.likes" + way + ", l.id" + way;
        break;
    default:
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::sort_by_type), "INVALID");
    }
    const auto bands = band_thresholds(sql);
    const auto in_band = [&](BAND band) {
        return ids(sql,
                   "SELECT l.id FROM levels l WHERE l.deleted = 0 AND " + band_sql(bands) + " = :n ORDER BY " + order +
                       " LIMIT :l",
                   {std::nullopt, static_cast<int>(band)}, wanted);
    };
    std::vector<std::int64_t> found;
    switch (static_cast<SEARCH_TYPE>(type)) {
    case SEARCH_TYPE::level_name:
        found = ids(sql,
                    "SELECT l.id FROM levels l WHERE l.deleted = 0 AND l.name_key LIKE :t ESCAPE '\\' ORDER BY " +
                        order + " LIMIT :l",
                    {contains_pattern(term), std::nullopt}, wanted);
        break;
    case SEARCH_TYPE::creator_name:
        found = ids(sql,
                    "SELECT l.id FROM levels l JOIN players p ON p.id = l.creator_id WHERE l.deleted = 0 AND "
                    "p.display_key LIKE :t ESCAPE '\\' ORDER BY " +
                        order + " LIMIT :l",
                    {contains_pattern(term), std::nullopt}, wanted);
        break;
    case SEARCH_TYPE::creator_levels:
        found = ids(sql,
                    "SELECT l.id FROM levels l JOIN players p ON p.id = l.creator_id WHERE l.deleted = 0 AND "
                    "p.public_id = :t ORDER BY " +
                        order + " LIMIT :l",
                    {term, std::nullopt}, wanted);
        break;
    case SEARCH_TYPE::tier_auto:
        found = in_band(BAND::auto_play);
        break;
    case SEARCH_TYPE::tier_easy:
        found = in_band(BAND::easy);
        break;
    case SEARCH_TYPE::tier_medium:
        found = in_band(BAND::medium);
        break;
    case SEARCH_TYPE::tier_hard:
        found = in_band(BAND::hard);
        break;
    case SEARCH_TYPE::tier_harder:
        found = in_band(BAND::harder);
        break;
    case SEARCH_TYPE::tier_extreme:
        found = in_band(BAND::extreme);
        break;
    case SEARCH_TYPE::random:
        found = ids(sql, "SELECT l.id FROM levels l WHERE l.deleted = 0 ORDER BY RANDOM() LIMIT :l", {}, wanted);
        break;
    case SEARCH_TYPE::level_scores:
        if (const std::int64_t id = level_id(sql, optional_text(attributes, key::level_id))) {
            found.push_back(id);
        }
        break;
    case SEARCH_TYPE::reported:
        if (!event.caller.admin) {
            throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_ADMINISTRATOR");
        }
        found = ids(sql,
                    "SELECT l.id FROM levels l WHERE l.deleted = 0 AND l.cleared = 0 AND l.reports > 0 ORDER BY " +
                        order + " LIMIT :l",
                    {}, wanted);
        break;
    case SEARCH_TYPE::collection:
    case SEARCH_TYPE::speedrun:
    case SEARCH_TYPE::endurance: {
        const Competition running =
            running_competition(sql, event.context.service.database().kind(), event.context.now_ms);
        const auto& list = type == static_cast<int>(SEARCH_TYPE::collection) ? running.collection
                           : type == static_cast<int>(SEARCH_TYPE::speedrun) ? running.speedrun
                                                                             : running.endurance;
        found = level_ids_of(sql, list);
        break;
    }
    case SEARCH_TYPE::touched: {
        const Competition running =
            running_competition(sql, event.context.service.database().kind(), event.context.now_ms);
        found = touched_levels(sql, running.number);
        break;
    }
    default:
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::search_type), "INVALID");
    }
    if (static_cast<int>(found.size()) > wanted) {
        found.resize(wanted);
    }
    return section(ONLINE_LEVEL_MODE::SEARCH_ALL, records(event, found));
}

nlohmann::ordered_json speedrun_data(Event_Context& event) {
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
    const auto held = named_competition(event, key::collection_num);
    return section(
        ONLINE_LEVEL_MODE::COLLECTION,
        records(event, held ? level_ids_of(event.context.sql, held->collection) : std::vector<std::int64_t>{}));
}

nlohmann::ordered_json touched_levels_section(Event_Context& event) {
    auto& sql = event.context.sql;
    const Competition running = running_competition(sql, event.context.service.database().kind(), event.context.now_ms);
    return section(ONLINE_LEVEL_MODE::TOUCHED, records(event, touched_levels(sql, running.number)));
}

nlohmann::ordered_json new_uploads(Event_Context& event) {
    return {{key::uploaded_data_list, records(event, ids(event.context.sql,
                                                         "SELECT id FROM levels WHERE deleted = 0 AND created <= :n "
                                                         "ORDER BY created DESC, id DESC LIMIT :l",
                                                         {std::nullopt, event.context.now_ms}, list_length))}};
}

} // namespace zuv::server
