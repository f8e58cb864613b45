#include "protocol/keys.h"
#include "server/clock.h"
#include "server/community/competition.h"
#include "server/community/level_records.h"
#include "server/events/event_steps.h"
#include "server/events/event_table.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

#include <string>

/// The promotion of levels: the nine slots of the promoted page, the cooldown of each player and the operator's bans.
namespace zuv::server {

namespace key = protocol::key;

namespace {

/// Whether the operator has closed promotions, to everyone or to this player by their public name.
bool may_not_promote(soci::session& sql, const Caller& caller) {
    if (setting_integer(sql, setting::promotions_closed) != 0) {
        return true;
    }
    for (int i = 1; i <= setting::banned_promoter_count; ++i) {
        const std::string banned = setting_text(sql, std::string(setting::banned_promoter_prefix) + std::to_string(i));
        // An empty entry names no one; the name is compared exactly, as the game compares it.
        if (!banned.empty() && banned == caller.display_name) {
            return true;
        }
    }
    return false;
}

} // namespace

nlohmann::ordered_json promotion_count(Event_Context& event) {
    const std::string upload_id = optional_text(event.attributes, key::upload_id);
    auto& sql = event.context.sql;
    const std::int64_t level = level_id(sql, upload_id);
    int already = 0;
    sql << "SELECT COUNT(*) FROM promotion_slots WHERE level_id = :l AND until > :n", soci::use(level),
        soci::use(event.context.now_ms), soci::into(already);
    if (level != 0 && already > 0) {
        return {{key::num_promoted_lvls, -1}};
    }
    int occupied = 0;
    sql << "SELECT COUNT(*) FROM promotion_slots WHERE until > :n", soci::use(event.context.now_ms),
        soci::into(occupied);
    return {{key::num_promoted_lvls, occupied}};
}

nlohmann::ordered_json promote_level(Event_Context& event) {
    const std::int64_t level = named_level(event, key::upload_id);
    text_field(event.attributes, key::player_name);
    text_field(event.attributes, key::level_name);
    text_field(event.attributes, key::operating_system);
    auto& sql = event.context.sql;
    if (may_not_promote(sql, event.caller)) {
        throw Request_Error(HTTP_STATUS::forbidden, "promotion", "BANNED");
    }
    const std::int64_t now = event.context.now_ms;
    const std::int64_t until = now + setting_integer(sql, setting::promoted_days) * ms_per_day;
    const std::int64_t cooldown = setting_integer(sql, setting::promotion_cooldown_hours) * ms_per_hour;
    auto transaction = write_transaction(event);
    // The stamp is claimed by an update that finds the cooldown over, so that two processes cannot both let the same
    // player promote; it is rolled back with the rest when no slot is free.
    soci::statement stamp = (sql.prepare << "UPDATE players SET last_promoted = :n WHERE id = :p AND "
                                            "(last_promoted = 0 OR last_promoted <= :e)",
                             soci::use(now), soci::use(event.caller.player), soci::use(now - cooldown));
    stamp.execute(true);
    if (affected(stamp) != 1) {
        throw Request_Error(HTTP_STATUS::too_many_requests, "promotion", "COOLDOWN");
    }
    int already = 0;
    sql << "SELECT COUNT(*) FROM promotion_slots WHERE level_id = :l AND until > :n", soci::use(level), soci::use(now),
        soci::into(already);
    if (already > 0) {
        throw Request_Error(HTTP_STATUS::conflict, std::string(key::upload_id), "ALREADY_PROMOTED");
    }
    // There are nine rows and no more. A slot is taken by the update that finds it expired, so two processes that
    // chose the same slot cannot both take it: the second finds it taken and tries the next.
    for (int slot = 0; slot < promotion_slot_count; ++slot) {
        soci::statement take =
            (sql.prepare << "UPDATE promotion_slots SET level_id = :l, player_id = :p, until = :u "
                            "WHERE slot = :s AND until <= :n",
             soci::use(level), soci::use(event.caller.player), soci::use(until), soci::use(slot), soci::use(now));
        take.execute(true);
        if (affected(take) == 1) {
            transaction.commit();
            return nlohmann::ordered_json::object();
        }
    }
    throw Request_Error(HTTP_STATUS::conflict, "promotion", "NO_FREE_SLOT");
}

} // namespace zuv::server
