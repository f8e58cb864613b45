/*
 * Answers questions about the title from the newest row of `title_holders`, the one with the
 * highest id, and counts the holder's touches against a daily setting. Nothing is stored here;
 * times are in milliseconds and come from the caller.
 */
#include "server/community/title.h"

#include "server/clock.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <algorithm>

namespace zuv::server {

std::int64_t title_holder(soci::session& sql) {
    std::int64_t holder = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT player_id FROM title_holders ORDER BY id DESC LIMIT 1", soci::into(holder, found);
    return found == soci::i_ok ? holder : 0;
}

std::int64_t title_days(std::int64_t since_ms, std::int64_t until_ms) {
    // Rounds up: exactly one day gives 1, one millisecond more gives 2. An equal start and end
    // would give 0, which is raised to 1.
    return std::max<std::int64_t>(1, (until_ms - since_ms + ms_per_day - 1) / ms_per_day);
}

std::int64_t days_of_current_title(soci::session& sql, std::int64_t player, std::int64_t now_ms) {
    std::int64_t holder = 0;
    std::int64_t since = 0;
    soci::indicator found = soci::i_null;
    sql << "SELECT player_id, since FROM title_holders ORDER BY id DESC LIMIT 1", soci::into(holder, found),
        soci::into(since);
    return found == soci::i_ok && holder == player ? title_days(since, now_ms) : 0;
}

std::int64_t touches_left_today(soci::session& sql, std::int64_t now_ms) {
    const std::int64_t holder = title_holder(sql);
    // Whole days since the clock's zero, so the allowance renews at a fixed moment, not 24 hours
    // after a touch.
    const std::int64_t today = now_ms / ms_per_day;
    int touched = 0;
    sql << "SELECT COUNT(*) FROM touches WHERE player_id = :p AND day = :d", soci::use(holder), soci::use(today),
        soci::into(touched);
    // Stays at 0 if the setting is lowered below the touches already made.
    return std::max<std::int64_t>(0, setting_integer(sql, setting::title_touches) - touched);
}

} // namespace zuv::server
