/*
 * Turns queries into the lists of levels that events answer with. SQL goes through `ids`, the ids
 * become records, and `section` puts a list under its key. The functions that write their own
 * query leave binding to `ids`, so their placeholders must follow its parameter order.
 */
#include "server/events/section_steps.h"

#include "server/community/level_records.h"

#include <nlohmann/json.hpp>

#include <array>

namespace zuv::server {

using protocol::ONLINE_LEVEL_MODE;

namespace {

const std::string& section_key(ONLINE_LEVEL_MODE mode) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. `mode` is used as the index and must lie from 0 to `section_count` - 1.
    static const auto keys = [] {
        std::array<std::string, protocol::section_count> out;
        for (int i = 0; i < protocol::section_count; ++i) {
            out[i] = std::string(protocol::section_keys[i]);
        }
        return out;
    }();
    return keys[static_cast<int>(mode)];
}

} // namespace

nlohmann::ordered_json section(ONLINE_LEVEL_MODE mode, nlohmann::ordered_json list) {
    nlohmann::ordered_json answer;
    answer[section_key(mode)] = std::move(list);
    return answer;
}

std::vector<std::int64_t> ids(soci::session& sql, const std::string& query, const Query_Values& values, int limit) {
    std::vector<std::int64_t> out;
    std::int64_t id = 0;
    soci::statement statement(sql);
    statement.alloc();
    statement.prepare(query);
    // SOCI binds variables by reference, so these copies must live until the last fetch.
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
    // False runs the query without fetching, so the first `fetch` in the loop gets the first row
    // and none is skipped.
    statement.execute(false);
    while (statement.fetch()) {
        out.push_back(id);
    }
    return out;
}

nlohmann::ordered_json records(Event_Context& event, const std::vector<std::int64_t>& levels) {
    return level_records(event.context.sql, levels);
}

nlohmann::ordered_json tile_records(Event_Context& event, const std::vector<std::int64_t>& levels) {
    return level_records(event.context.sql, levels, PLAYER_LISTS::left_out);
}

std::vector<std::int64_t> band_levels(Event_Context& event, BAND band, const std::string& order, int limit) {
    // `order` becomes part of the SQL text and is not bound, so it has to be a valid ORDER BY
    // expression.
    const std::string query = "SELECT l.id FROM levels l WHERE l.deleted = 0 AND " +
                              band_sql(band_thresholds(event.context.sql)) + " = :n ORDER BY " + order + " LIMIT :l";
    return ids(event.context.sql, query, {std::nullopt, static_cast<int>(band)}, limit);
}

std::vector<std::int64_t> level_ids_of(soci::session& sql, const std::vector<std::string>& upload_ids) {
    std::vector<std::int64_t> out;
    for (const std::string& upload_id : upload_ids) {
        // An id of 0 means not found and is skipped, so the result can be shorter than the input.
        if (const std::int64_t id = level_id(sql, upload_id)) {
            out.push_back(id);
        }
    }
    return out;
}

std::vector<std::int64_t> touched_levels(soci::session& sql, int number) {
    return ids(sql, "SELECT level_id FROM touches WHERE competition = :n ORDER BY day LIMIT :l", {std::nullopt, number},
               list_length);
}

} // namespace zuv::server
