#include "protocol/keys.h"
#include "server/clock.h"
#include "server/community/competition.h"
#include "server/community/title.h"
#include "server/database/database.h"
#include "server/events/event_steps.h"
#include "server/events/event_table.h"
#include "server/service.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

#include <string>

/// The title: its sale, which passes it on and raises its price, and its holder's daily touch of a level.
namespace zuv::server {

namespace key = protocol::key;

namespace {

/// What each sale of the title adds to its price, in deltas.
constexpr std::int64_t title_price_step = 50;

} // namespace

nlohmann::ordered_json buy_title(Event_Context& event) {
    if (event.caller.blocked) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "BLOCKED");
    }
    auto& sql = event.context.sql;
    const std::int64_t now = event.context.now_ms;
    auto transaction = write_transaction(event);
    // The price rises first, in one statement on its row: a second sale at the same moment waits here for the first
    // to commit and then reads the holder that the first one made, so no sale is lost and no day counted twice.
    const std::string cost_key(setting::title_cost);
    const std::string raised = std::to_string(setting_integer(sql, setting::title_cost) + title_price_step);
    sql << "INSERT INTO settings (key, value) VALUES (:k, :v) ON CONFLICT (key) DO UPDATE SET value = "
           "CAST(CAST(settings.value AS INTEGER) + :s AS TEXT)",
        soci::use(cost_key), soci::use(raised), soci::use(title_price_step);
    std::int64_t previous = 0;
    std::int64_t since = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT player_id, since FROM title_holders ORDER BY id DESC LIMIT 1", soci::into(previous, found),
        soci::into(since);
    if (found == soci::i_ok) {
        const std::int64_t days = title_days(since, now);
        sql << "UPDATE players SET holder_days = holder_days + :d WHERE id = :p", soci::use(days), soci::use(previous);
        // The holder's colour goes with the title.
        if (previous != event.caller.player) {
            sql << "UPDATE players SET colour = 0 WHERE id = :p AND colour = :c", soci::use(previous),
                soci::use(title_holder_colour);
        }
    }
    sql << "INSERT INTO title_holders (player_id, since) VALUES (:p, :s)", soci::use(event.caller.player),
        soci::use(now);
    store_setting(sql, setting::title_holder, event.caller.display_name);
    transaction.commit();
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json touch_level(Event_Context& event) {
    const std::int64_t level = named_level(event, key::level_id);
    auto& sql = event.context.sql;
    const std::int64_t now = event.context.now_ms;
    const Competition running = running_competition(sql, event.context.service.database().kind(), now);
    auto transaction = write_transaction(event);
    // The holder's row is held while the day's touches are counted and one is added, so that touches at once take
    // turns and the second counts the first.
    std::int64_t held = 0;
    sql << "SELECT id FROM players WHERE id = :p" + row_lock(event.context.service.database().kind()),
        soci::use(event.caller.player), soci::into(held);
    if (title_holder(sql) != event.caller.player) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_TITLE_HOLDER");
    }
    const std::int64_t today = now / ms_per_day;
    if (touches_left_today(sql, now) <= 0) {
        throw Request_Error(HTTP_STATUS::too_many_requests, "touch", "ONE_A_DAY");
    }
    sql << "INSERT INTO touches (competition, level_id, player_id, day) VALUES (:c, :l, :p, :d) "
           "ON CONFLICT DO NOTHING",
        soci::use(running.number), soci::use(level), soci::use(event.caller.player), soci::use(today);
    transaction.commit();
    return nlohmann::ordered_json::object();
}

} // namespace zuv::server
