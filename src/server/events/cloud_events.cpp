#include "protocol/keys.h"
#include "server/community/cloud_save.h"
#include "server/events/event_table.h"
#include "server/service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace zuv::server {

namespace key = protocol::key;

namespace {

enum class CLOUD_DATA : int { results = 1, unlocked = 2, offline = 3, general = 4 };

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

[[noreturn]] void refuse(std::string_view field) {
    throw Request_Error(HTTP_STATUS::bad_request, std::string(field), "INVALID");
}

bool flag(const std::string& text, std::string_view field) {
    if (text == "1" || text == "true" || text == "True" || text == "TRUE") {
        return true;
    }
    if (text == "0" || text == "false" || text == "False" || text == "FALSE") {
        return false;
    }
    refuse(field);
}

std::optional<double> number(const std::string& text, std::string_view field) {
    if (text == "NaN") {
        return std::nullopt;
    }
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        refuse(field);
    }
    if (used != text.size() || !std::isfinite(value)) {
        refuse(field);
    }
    return value;
}

std::optional<int> whole(const std::string& text, std::string_view field) {
    const auto value = number(text, field);
    if (!value) {
        return std::nullopt;
    }
    if (*value != std::floor(*value) || std::abs(*value) > 2e9) {
        refuse(field);
    }
    return static_cast<int>(*value);
}

const std::string& cloud_id(const std::string& id, std::string_view field) {
    if (id.empty() || id.size() > longest_cloud_id) {
        refuse(field);
    }
    return id;
}

/// Every record of a batch, checked before any is stored.
std::vector<Cloud_Result> read_batch(const std::string& text, std::size_t fields, std::string_view field) {
    const auto parts = split(text);
    if (parts.size() % fields != 0 || parts.size() / fields > static_cast<std::size_t>(cloud_batch_records)) {
        refuse(field);
    }
    std::vector<Cloud_Result> results;
    for (std::size_t at = 0; at < parts.size(); at += fields) {
        // The game may hold a result of a level whose id it never learnt; that one is left out, not the batch.
        if (parts[at].empty()) {
            continue;
        }
        Cloud_Result result;
        result.upload_id = cloud_id(parts[at], field);
        if (fields == 7) {
            result.played = true;
            result.taps_met = flag(parts[at + 1], field);
            result.time_met = flag(parts[at + 2], field);
            result.best_taps = whole(parts[at + 3], field);
            result.best_time = number(parts[at + 4], field);
            result.liked = whole(parts[at + 5], field).value_or(0);
            whole(parts[at + 6], field);
        } else {
            result.taps_unlocked = flag(parts[at + 1], field);
            result.time_unlocked = flag(parts[at + 2], field);
        }
        results.push_back(std::move(result));
    }
    return results;
}

/// A cloud upload: nothing is kept for a login without a password; otherwise `write` runs in one transaction under
/// the save's next increment, which the answer carries.
nlohmann::ordered_json write_cloud(Event_Context& event, const std::function<void(soci::session&, int)>& write) {
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    if (!event.caller.has_password) {
        return answer;
    }
    auto& sql = event.context.sql;
    Write_Transaction transaction(sql, event.context.service.database().kind());
    const int increment = next_cloud_increment(sql, event.caller.player);
    write(sql, increment);
    transaction.commit();
    answer[key::increment] = increment;
    return answer;
}

nlohmann::ordered_json upload_batch(Event_Context& event, std::string_view field, std::size_t fields) {
    integer_field(event.attributes, key::current_bits);
    const auto results = read_batch(text_field(event.attributes, field), fields, field);
    return write_cloud(event, [&](soci::session& sql, int increment) {
        for (const Cloud_Result& result : results) {
            merge_cloud_result(sql, event.caller.player, result, increment);
        }
    });
}

nlohmann::ordered_json upload_text(Event_Context& event, std::string_view column) {
    const std::string& data = text_field(event.attributes, key::saved_data);
    integer_field(event.attributes, key::current_bits);
    return write_cloud(event, [&](soci::session& sql, int /*increment*/) {
        sql << "UPDATE cloud_saves SET " + std::string(column) + " = :d WHERE player_id = :p", soci::use(data),
            soci::use(event.caller.player);
    });
}

std::string result_text(const std::string& id, int taps_met, int time_met, soci::indicator has_taps, int best_taps,
                        soci::indicator has_time, double best_time, int liked, int increment) {
    const std::string taps = has_taps == soci::i_ok ? std::to_string(best_taps) : "NaN";
    const std::string time = has_time == soci::i_ok ? fmt::format("{:.7g}", best_time) : "NaN";
    return fmt::format("{},{},{},{},{},{},{}", id, taps_met, time_met, taps, time, liked, increment);
}

} // namespace

nlohmann::ordered_json cloud_increment(Event_Context& event) {
    integer_field(event.attributes, key::current_bits);
    integer_field(event.attributes, key::current_upload_number_local);
    if (!event.caller.has_password) {
        return {{key::increment, -1}, {key::activated, 0}};
    }
    int increment = 0;
    int activated = 0;
    event.context.sql << "SELECT increment, activated FROM cloud_saves WHERE player_id = :p",
        soci::use(event.caller.player), soci::into(increment), soci::into(activated);
    return {{key::increment, increment}, {key::activated, activated}};
}

nlohmann::ordered_json cloud_count(Event_Context& event) {
    integer_field(event.attributes, key::local_level_num_completed);
    int count = 0;
    event.context.sql << "SELECT COUNT(*) FROM results WHERE player_id = :p AND played = 1",
        soci::use(event.caller.player), soci::into(count);
    return {{key::num_in_cloud, count}};
}

nlohmann::ordered_json cloud_upload_results(Event_Context& event) {
    text_field(event.attributes, key::player_name);
    return upload_batch(event, key::completed_online_levels, 7);
}

nlohmann::ordered_json cloud_upload_unlocked(Event_Context& event) {
    text_field(event.attributes, key::player_name);
    return upload_batch(event, key::unlocked_online_levels, 3);
}

nlohmann::ordered_json cloud_upload_offline(Event_Context& event) {
    return upload_text(event, "offline_data");
}

nlohmann::ordered_json cloud_upload_general(Event_Context& event) {
    return upload_text(event, "general_data");
}

nlohmann::ordered_json cloud_upload_one_unlocked(Event_Context& event) {
    const int type = integer_field(event.attributes, key::type);
    Cloud_Result result;
    result.upload_id = cloud_id(text_field(event.attributes, key::upload_id), key::upload_id);
    integer_field(event.attributes, key::current_bits);
    if (type != 1 && type != 2) {
        refuse(key::type);
    }
    result.taps_unlocked = type == 1;
    result.time_unlocked = type == 2;
    return write_cloud(event, [&](soci::session& sql, int increment) {
        merge_cloud_result(sql, event.caller.player, result, increment);
    });
}

nlohmann::ordered_json cloud_activate(Event_Context& event) {
    if (!event.caller.has_password) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NO_PASSWORD");
    }
    auto& sql = event.context.sql;
    Write_Transaction transaction(sql, event.context.service.database().kind());
    sql << "INSERT INTO cloud_saves (player_id) VALUES (:p) ON CONFLICT (player_id) DO NOTHING",
        soci::use(event.caller.player);
    sql << "UPDATE cloud_saves SET activated = 1 WHERE player_id = :p", soci::use(event.caller.player);
    transaction.commit();
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json cloud_download(Event_Context& event) {
    const int type = integer_field(event.attributes, key::data_type);
    const int batch = integer_field(event.attributes, key::current_batch_num);
    // A batch beyond what any count of records can fill is refused, before its first record's place is worked out.
    if (type < 1 || type > 4 || batch < 0 || batch > std::numeric_limits<int>::max() / cloud_batch_records) {
        refuse(type < 1 || type > 4 ? key::data_type : key::current_batch_num);
    }
    auto& sql = event.context.sql;
    const std::int64_t player = event.caller.player;
    if (type == static_cast<int>(CLOUD_DATA::offline) || type == static_cast<int>(CLOUD_DATA::general)) {
        std::string data;
        soci::indicator found = soci::i_null;
        static const std::string offline = "SELECT offline_data FROM cloud_saves WHERE player_id = :p";
        static const std::string general = "SELECT general_data FROM cloud_saves WHERE player_id = :p";
        sql << (type == static_cast<int>(CLOUD_DATA::offline) ? offline : general), soci::use(player),
            soci::into(data, found);
        return {{key::cloud_save_data, found == soci::i_ok ? data : std::string()}};
    }
    const bool results = type == static_cast<int>(CLOUD_DATA::results);
    static const std::string played = "played = 1";
    static const std::string unlocked = "(taps_unlocked = 1 OR time_unlocked = 1)";
    const std::string& which = results ? played : unlocked;
    std::string count_query = "SELECT COUNT(*) FROM results WHERE player_id = :p AND ";
    count_query.append(which);
    int count = 0;
    sql << count_query, soci::use(player), soci::into(count);
    std::string query = "SELECT upload_id, taps_met, time_met, best_taps, best_time, liked, increment, "
                        "taps_unlocked, time_unlocked FROM results WHERE player_id = :p AND ";
    query.append(which).append(" ORDER BY upload_id LIMIT :l OFFSET :o");
    const int offset = batch * cloud_batch_records;
    std::string id;
    int taps_met = 0, time_met = 0, best_taps = 0, liked = 0, increment = 0, taps_unlocked = 0, time_unlocked = 0;
    double best_time = 0;
    soci::indicator has_taps = soci::i_null, has_time = soci::i_null;
    soci::statement rows =
        (sql.prepare << query, soci::use(player), soci::use(cloud_batch_records), soci::use(offset), soci::into(id),
         soci::into(taps_met), soci::into(time_met), soci::into(best_taps, has_taps), soci::into(best_time, has_time),
         soci::into(liked), soci::into(increment), soci::into(taps_unlocked), soci::into(time_unlocked));
    rows.execute();
    std::string text;
    while (rows.fetch()) {
        if (!text.empty()) {
            text += ',';
        }
        text += results
                    ? result_text(id, taps_met, time_met, has_taps, best_taps, has_time, best_time, liked, increment)
                    : fmt::format("{},{},{}", id, taps_unlocked, time_unlocked);
    }
    // The game asks for batches 0 to this number, inclusive.
    const int last_batch = count == 0 ? 0 : (count - 1) / cloud_batch_records;
    return {{key::cloud_save_data, text}, {key::total_number_of_batches, last_batch}};
}

} // namespace zuv::server
