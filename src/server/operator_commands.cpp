/*
 * Carries out the operator's changes: two raise a flag in a player's row, the third stores a
 * setting. Each one checks its input before it writes, commits its own transaction, and fills
 * `reason` only when it refuses.
 */
#include "server/operator_commands.h"

#include "server/accounts/names.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

namespace zuv::server {

namespace {

bool set_player_flag(Database& database, const std::string& display_name, const std::string& column,
                     std::string& reason) {
    soci::session sql(database.pool());
    Write_Transaction transaction(sql, database.kind());
    // The player is looked up by the key made from the name, not by the name as typed.
    const std::string key = name_key(display_name);
    int count = 0;
    sql << "SELECT COUNT(*) FROM players WHERE display_key = :k", soci::use(key), soci::into(count);
    if (count == 0) {
        reason = "no player has that name";
        return false;
    }
    // The column is one of this file's own two names, never the operator's text.
    sql << "UPDATE players SET " + column + " = 1 WHERE display_key = :k", soci::use(key);
    // A flag that was already 1 is simply set again, so repeating a command succeeds.
    transaction.commit();
    return true;
}

} // namespace

bool make_administrator(Database& database, const std::string& display_name, std::string& reason) {
    return set_player_flag(database, display_name, "is_admin", reason);
}

bool block_player(Database& database, const std::string& display_name, std::string& reason) {
    return set_player_flag(database, display_name, "blocked", reason);
}

bool change_setting(Database& database, const std::string& key, const std::string& value, std::string& reason) {
    const Setting* setting = find_setting(key);
    if (!setting) {
        reason = "no such setting";
        return false;
    }
    const auto checked = checked_setting_value(*setting, value);
    if (!checked) {
        reason = "the value does not fit the setting";
        return false;
    }
    soci::session sql(database.pool());
    Write_Transaction transaction(sql, database.kind());
    // The checked form is stored, not the operator's text: for an integer setting "007" goes in as
    // "7".
    store_setting(sql, key, *checked);
    transaction.commit();
    return true;
}

} // namespace zuv::server
