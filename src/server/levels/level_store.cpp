/*
 * Turns level text into its stored form and writes levels as rows of the levels table, found again
 * by upload id. checked_level_text has to come first, because store_level inserts the text that it
 * is given without parsing it.
 */
#include "server/levels/level_store.h"

#include "core/level/level.h"
#include "server/accounts/names.h"
#include "server/accounts/secrets.h"

namespace zuv::server {

std::optional<std::string> checked_level_text(std::string_view text) {
    const auto level = Level::from_text(text);
    if (!level) {
        return std::nullopt;
    }
    // Written out again from the parsed level, so the parser's rendering is stored and not the
    // sender's own bytes.
    return level->text();
}

std::string store_level(soci::session& sql, std::int64_t creator, const std::string& name,
                        const std::string& uploaded_data, const std::string& level_text, std::int64_t now_ms) {
    // Twelve random bytes: ids that cannot be guessed, within the 40 characters that a cloud result keeps.
    const std::string upload_id = random_hex(12);
    const std::string key = name_key(name);
    sql << "INSERT INTO levels (upload_id, creator_id, level_name, name_key, uploaded_data, level_text, created) "
           "VALUES (:u, :c, :n, :k, :d, :t, :w)",
        soci::use(upload_id), soci::use(creator), soci::use(name), soci::use(key), soci::use(uploaded_data),
        soci::use(level_text), soci::use(now_ms);
    return upload_id;
}

// An unknown upload id matches no row; nothing changes then.
void store_taps_target(soci::session& sql, const std::string& upload_id, int taps_target) {
    sql << "UPDATE levels SET taps_target = :t WHERE upload_id = :u", soci::use(taps_target), soci::use(upload_id);
}

} // namespace zuv::server
