/*
 * Answers the search events by turning request fields into SQL, collecting row ids of levels or
 * players, and expanding the ids into records inside a section. The narrow searches run one fixed
 * query each, while search_all picks an order and a source from the request and limits the result
 * to the number asked for. Names reach the LIKE queries through contains_pattern, so they are
 * compared as name keys. Values from the request are bound as parameters; the SQL text itself is
 * put together from fixed fragments.
 */
#include "protocol/keys.h"
#include "protocol/sections.h"
#include "server/accounts/names.h"
#include "server/community/bands.h"
#include "server/community/competition.h"
#include "server/community/level_records.h"
#include "server/community/people.h"
#include "server/events/event_table.h"
#include "server/events/section_steps.h"
#include "server/service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

/// The searches: for a creator by name, for levels by their name or their creator's, the reported levels, and the
/// search page's own, by any of its kinds and orders.
namespace zuv::server {

namespace key = protocol::key;
using protocol::ONLINE_LEVEL_MODE;
using protocol::SEARCH_SORT;
using protocol::SEARCH_TYPE;

namespace {

/// The most results that one search answers.
constexpr int longest_search = 360;

// Maps a search type to the difficulty band it lists. A type absent from the table below goes on
// to the switch in search_all, which refuses it unless it has a case there.
struct Tier {
    SEARCH_TYPE type;
    BAND band;
};
constexpr std::array tiers{
    Tier{SEARCH_TYPE::tier_auto, BAND::auto_play}, Tier{SEARCH_TYPE::tier_easy, BAND::easy},
    Tier{SEARCH_TYPE::tier_medium, BAND::medium},  Tier{SEARCH_TYPE::tier_hard, BAND::hard},
    Tier{SEARCH_TYPE::tier_harder, BAND::harder},  Tier{SEARCH_TYPE::tier_extreme, BAND::extreme},
};

/// A LIKE pattern that finds the name anywhere, its own wildcards taken literally.
std::string contains_pattern(std::string_view name) {
    std::string pattern = "%";
    // The backslash is escaped along with the two wildcards because the queries name it in ESCAPE.
    // A key of 50%_a becomes %50\%\_a%, which finds that text and not 50 followed by something
    // else. An empty key gives %%, which matches any text.
    for (const char c : name_key(name)) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "%";
}

} // namespace

nlohmann::ordered_json check_creator_exists(Event_Context& event) {
    auto& sql = event.context.sql;
    const std::string wanted = name_key(text_field(event.attributes, key::name_to_check));
    std::vector<std::int64_t> creators;
    std::int64_t creator = 0;
    // Starts as null, so when no player has exactly this key, creators stays empty.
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
    // An empty name is not refused: its pattern matches any key, so the answer is the first
    // list_length players in key order.
    const std::string pattern = contains_pattern(optional_text(event.attributes, key::creator_display_name));
    const auto creators = ids(sql,
                              "SELECT id FROM players WHERE display_key LIKE :t ESCAPE '\\' "
                              "ORDER BY display_key LIMIT :l",
                              {pattern, std::nullopt}, list_length);
    return section(ONLINE_LEVEL_MODE::FRIENDS, creator_records(sql, creators));
}

nlohmann::ordered_json search_reported(Event_Context& event) {
    // The threshold is exclusive: with 3, a level needs at least 4 reports. log_event has already
    // checked the administrator right that the event table asks for.
    const int threshold = integer_field(event.attributes, key::report_threshold);
    return section(ONLINE_LEVEL_MODE::REPORTED,
                   records(event, ids(event.context.sql,
                                      "SELECT id FROM levels WHERE deleted = 0 AND cleared = 0 AND reports > :n "
                                      "ORDER BY reports DESC, id DESC LIMIT :l",
                                      {std::nullopt, threshold}, list_length)));
}

// The sort is resolved before the type is looked at, so an invalid sort fails the request even for
// types that ignore it, such as random or collection. The type then fills found from one source,
// and records expands it.
nlohmann::ordered_json search_all(Event_Context& event) {
    auto& sql = event.context.sql;
    const auto& attributes = event.attributes;
    const int type = integer_field(attributes, key::search_type);
    const std::string term = optional_text(attributes, key::level_name);
    const int sort = integer_field(attributes, key::sort_by_type);
    // Bounds the answer whatever the client asks: -5 becomes 0 and 1000 becomes 360.
    const int wanted = std::clamp(integer_field(attributes, key::num_levels), 0, longest_search);
    const int direction = integer_field(attributes, key::sort_direction);
    // Zero counts as descending. The quality, uncompleted and random sorts do not use the
    // direction.
    const std::string way = direction > 0 ? " ASC" : " DESC";

    // Goes after ORDER BY and names its columns through the alias l, so a query that takes it must
    // call the levels table l.
    std::string order;
    switch (static_cast<SEARCH_SORT>(sort)) {
    case SEARCH_SORT::date:
        order = "l.created" + way + ", l.id" + way;
        break;
    case SEARCH_SORT::quality:
        // The cast keeps the fraction: 30 likes over 40 plays gives 0.75, where integer division
        // would give 0. A level with no plays is divided by 1, which avoids a division by zero.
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
    std::vector<std::int64_t> found;
    if (const auto* tier = std::ranges::find(tiers, static_cast<SEARCH_TYPE>(type), &Tier::type); tier != tiers.end()) {
        found = band_levels(event, tier->band, order, wanted);
        return section(ONLINE_LEVEL_MODE::SEARCH_ALL, records(event, found));
    }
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
    case SEARCH_TYPE::random:
        found = ids(sql, "SELECT l.id FROM levels l WHERE l.deleted = 0 ORDER BY RANDOM() LIMIT :l", {}, wanted);
        break;
    case SEARCH_TYPE::level_scores:
        // An id of 0 means no such level, which leaves found empty and is not an error.
        if (const std::int64_t id = level_id(sql, optional_text(attributes, key::level_id))) {
            found.push_back(id);
        }
        break;
    case SEARCH_TYPE::reported:
        // The event table opens search_all to blocked and ordinary logins too, so this type needs
        // its own check for an administrator.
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
        // The lists come from the running competition, so neither the sort nor the search term
        // affects them.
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
    // The queries above already carry the limit; this cuts the competition, touched and
    // single-level results. A wanted of 0 empties even a single hit.
    if (static_cast<int>(found.size()) > wanted) {
        found.resize(wanted);
    }
    return section(ONLINE_LEVEL_MODE::SEARCH_ALL, records(event, found));
}

} // namespace zuv::server
