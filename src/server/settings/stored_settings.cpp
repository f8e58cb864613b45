/*
 * Reads and writes the settings kept in the database, with the table's initial values behind them.
 */
#include "server/settings/stored_settings.h"

#include "server/settings/settings_table.h"

#include <charconv>

namespace zuv::server {

std::string setting_text(soci::session& sql, std::string_view key) {
    const std::string name(key);
    std::string value;
    // Starts as null, so a query without a row falls through to the initial value.
    soci::indicator found = soci::i_null;
    sql << "SELECT value FROM settings WHERE key = :k", soci::use(name), soci::into(value, found);
    if (found == soci::i_ok) {
        return value;
    }
    const Setting* setting = find_setting(key);
    return setting ? std::string(setting->initial) : std::string();
}

std::int64_t setting_integer(soci::session& sql, std::string_view key) {
    const std::string text = setting_text(sql, key);
    std::int64_t value = 0;
    // Text that does not start with a number leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void store_setting(soci::session& sql, std::string_view key, const std::string& value) {
    const std::string name(key);
    // Storing a key again replaces its value; checking it is the caller's part.
    sql << "INSERT INTO settings (key, value) VALUES (:k, :v) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        soci::use(name), soci::use(value);
}

} // namespace zuv::server
