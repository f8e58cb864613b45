/*
 * Answers the account requests: it logs devices and named players in, registers players, changes
 * the login name and hands out pushed messages. What came in is checked before anything is
 * written, and a refusal leaves as a thrown Request_Error. Each way of logging in ends in
 * begin_login, which leaves the player with one live token, on the calling device, and has
 * push_message tell the other devices; pushed_messages later reads that news by token. Device
 * secrets and tokens are stored only as SHA-256 hashes, so a lost token can be replaced but not
 * read back.
 */
#include "server/accounts/authentication.h"

#include "protocol/requests.h"
#include "server/accounts/names.h"
#include "server/accounts/secrets.h"
#include "server/database/database.h"
#include "server/service.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <charconv>

namespace zuv::server {

namespace request = protocol::request;

namespace {

/// Device ids and secrets are made by the game at random; anything else is refused before it reaches the database.
bool plain_ascii(const std::string& text, std::size_t shortest, std::size_t longest) {
    if (text.size() < shortest || text.size() > longest) {
        return false;
    }
    for (char c : text) {
        // The ranges are spelt out, so the locale has no say and bytes of 0x80 and above are
        // refused.
        const bool fits =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!fits) {
            return false;
        }
    }
    return true;
}

// Both numbers are row ids, not the text id that the game sends. The player is the account made
// with the device; no login or registration here rewrites it, so it can differ from the player who
// is logged in.
struct Device {
    std::int64_t id = 0;
    std::int64_t player = 0;
};

const std::string& device_id_of(const nlohmann::ordered_json& body) {
    const std::string& id = text_field(body, request::device_id);
    if (!plain_ascii(id, 8, 64)) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::device_id), "INVALID");
    }
    return id;
}

const std::string& device_secret_of(const nlohmann::ordered_json& body) {
    const std::string& secret = text_field(body, request::device_secret);
    if (!plain_ascii(secret, 16, 128)) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::device_secret), "INVALID");
    }
    return secret;
}

/// The device, when its secret is the one it first came with.
std::optional<Device> known_device(soci::session& sql, const std::string& id, const std::string& secret) {
    Device device;
    std::string stored;
    soci::indicator found = soci::i_null;
    sql << "SELECT id, player_id, secret_hash FROM devices WHERE device_key = :k", soci::use(id),
        soci::into(device.id, found), soci::into(device.player), soci::into(stored);
    // Only a device that is not in the table gives nothing: device_authentication takes that as a
    // first call, password_authentication as a refusal. A known device with a wrong secret throws
    // instead, so it is never mistaken for a new one.
    if (found != soci::i_ok) {
        return std::nullopt;
    }
    const std::string given = sha256_hex(secret);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // texts.
    if (given.size() != stored.size() || CRYPTO_memcmp(given.data(), stored.data(), given.size()) != 0) {
        throw Request_Error(HTTP_STATUS::unauthorised, "DETAILS", std::string(request::unrecognised));
    }
    return device;
}

/// A new token for the player on the device. Other devices' logins of the player end and are told so; an earlier
/// login of the same device is replaced without a word.
std::string begin_login(soci::session& sql, std::int64_t player, std::int64_t device, std::int64_t now_ms) {
    // The ids are gathered before any message is written, so that push_message does not use the
    // session while rows are still being fetched. DISTINCT gives a device with several tokens a
    // single message.
    std::vector<std::int64_t> others;
    std::int64_t other = 0;
    soci::statement ended = (sql.prepare << "SELECT DISTINCT device_id FROM tokens WHERE player_id = :p AND "
                                            "device_id <> :d AND ended = 0",
                             soci::use(player), soci::use(device), soci::into(other));
    ended.execute();
    while (ended.fetch()) {
        others.push_back(other);
    }
    for (const std::int64_t each : others) {
        push_message(sql, player, each, request::session_terminated_message, "{}", now_ms);
    }
    // This has to follow the query above, which looks for ended = 0 and would find nothing once
    // the rows are marked. They are marked and not deleted because pushed_messages still accepts
    // an ended token, which lets the other device read the news.
    sql << "UPDATE tokens SET ended = 1 WHERE player_id = :p AND device_id <> :d", soci::use(player), soci::use(device);
    // Runs before the INSERT below, or it would take the new token too.
    sql << "DELETE FROM tokens WHERE player_id = :p AND device_id = :d", soci::use(player), soci::use(device);
    // What was left for the device's earlier logins, such as the news that another device took over, would end or
    // confuse the new one. A stored level's message is kept for its creator: a reconnect between the post and the
    // next poll must not lose it. Those that a poll has answered are gone already.
    const std::string kept(request::upload_complete_message);
    sql << "DELETE FROM messages WHERE device_id = :d AND (player_id <> :p OR kind <> :k)", soci::use(device),
        soci::use(player), soci::use(kept);
    const std::string token = random_hex(32);
    const std::string token_hash = sha256_hex(token);
    sql << "INSERT INTO tokens (token_hash, player_id, device_id, created) VALUES (:h, :p, :d, :c)",
        soci::use(token_hash), soci::use(player), soci::use(device), soci::use(now_ms);
    return token;
}

/// Runs a write of unique names. Another process may have taken one of them between the count and here, which the
/// unique keys tell: that is the same refusal as one that the count found.
template <typename Write>
void unless_taken(std::string_view answer, Write write) {
    try {
        write();
    } catch (const soci::soci_error& error) {
        // A constraint violation of whatever kind is answered as a taken name, so the write should
        // hold nothing but the statement that sets the names. Other database errors go on
        // unchanged.
        if (error.get_error_category() == soci::soci_error::constraint_violation) {
            throw Request_Error(HTTP_STATUS::conflict, "USERNAME", std::string(answer));
        }
        throw;
    }
}

Response authenticated(const std::string& display_name, const std::string& public_id, const std::string& token,
                       bool new_player) {
    nlohmann::ordered_json answer;
    answer[request::display_name] = display_name;
    answer[request::user_id] = public_id;
    answer[request::auth_token] = token;
    answer[request::new_player] = new_player;
    return json_answer(answer);
}

// The row starts with a public id and a creation time but no names: registration adds those in an
// UPDATE, and a device's anonymous account goes without.
std::int64_t new_player(soci::session& sql, const std::string& public_id, std::int64_t now_ms) {
    std::int64_t id = 0;
    sql << "INSERT INTO players (public_id, created) VALUES (:p, :c) RETURNING id", soci::use(public_id),
        soci::use(now_ms), soci::into(id);
    return id;
}

} // namespace

// Logs a device in to the account made with it, and makes both when the id is unknown. The lookup,
// the inserts and the token share one transaction, so that a failure halfway does not leave a
// player without a device.
Response device_authentication(Context& context) {
    const std::string& id = device_id_of(context.body);
    const std::string& secret = device_secret_of(context.body);
    auto& sql = context.sql;
    Write_Transaction transaction(sql, context.service.database().kind());
    bool created = false;
    auto device = known_device(sql, id, secret);
    if (!device) {
        // A device's first call makes its anonymous account.
        device.emplace();
        device->player = new_player(sql, random_hex(12), context.now_ms);
        const std::string secret_hash = sha256_hex(secret);
        sql << "INSERT INTO devices (device_key, secret_hash, player_id) VALUES (:k, :s, :p) RETURNING id",
            soci::use(id), soci::use(secret_hash), soci::use(device->player), soci::into(device->id);
        created = true;
    }
    std::string display_name;
    std::string public_id;
    // Read back even for an account just made, since its random public id went straight into
    // new_player and was not kept here.
    sql << "SELECT display_name, public_id FROM players WHERE id = :p", soci::use(device->player),
        soci::into(display_name), soci::into(public_id);
    const std::string token = begin_login(sql, device->player, device->id, context.now_ms);
    transaction.commit();
    return authenticated(display_name, public_id, token, created);
}

// Logs in to a named account from a device that is already known. The device is proved first,
// because the login to an account without a password rests on its id. An unknown name and a wrong
// password get the same answer.
Response password_authentication(Context& context) {
    const std::string& user_name = text_field(context.body, request::user_name);
    const std::string& password = text_field(context.body, request::password);
    const std::string& id = device_id_of(context.body);
    const std::string& secret = device_secret_of(context.body);
    // Checked before any hashing, so that no longer text reaches scrypt. There is no lower limit,
    // because an empty password is how an account without one is opened.
    if (password.size() > longest_password) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::password), "INVALID");
    }
    auto& sql = context.sql;
    const auto device = known_device(sql, id, secret);
    if (!device) {
        throw Request_Error(HTTP_STATUS::unauthorised, "DETAILS", std::string(request::unrecognised));
    }

    const std::string key = name_key(user_name);
    std::int64_t player = 0;
    std::string stored;
    std::int64_t registering_device = 0;
    std::int64_t locked_until = 0;
    std::string display_name;
    std::string public_id;
    soci::indicator found = soci::i_null;
    sql << "SELECT id, password_hash, registering_device, locked_until, display_name, public_id FROM players "
           "WHERE user_key = :k",
        soci::use(key), soci::into(player, found), soci::into(stored), soci::into(registering_device),
        soci::into(locked_until), soci::into(display_name), soci::into(public_id);
    if (found != soci::i_ok) {
        throw Request_Error(HTTP_STATUS::unauthorised, "DETAILS", std::string(request::unrecognised));
    }
    // An account without a password opens only for the device that registered it, by that device's secret. That
    // login is not locked by wrong passwords, which anyone who knows the public name can send.
    const bool by_device_secret = stored.empty() && password.empty() && registering_device == device->id;
    // A lock refuses even the right password and ends by itself once now_ms reaches locked_until.
    // Attempts refused here are not counted, so they do not prolong it.
    if (locked_until > context.now_ms && !by_device_secret) {
        throw Request_Error(HTTP_STATUS::too_many_requests, "DETAILS", std::string(request::locked));
    }
    // Say device 7 registered the account without a password: device 7 sending an empty one
    // matches, while device 8, or device 7 sending some password, does not and counts as a
    // failure. The slow hash check stands before the write transaction so as not to hold it open.
    const bool matches = stored.empty() ? by_device_secret : password_matches(password, stored);

    Write_Transaction transaction(sql, context.service.database().kind());
    if (!matches) {
        const std::int64_t attempts = setting_integer(sql, setting::login_attempts);
        // With 10 lock minutes, and 1000 milliseconds to the second, this is 600000 ms.
        const std::int64_t lock_ms = setting_integer(sql, setting::lock_minutes) * 60 * ms_per_second;
        const std::int64_t until = context.now_ms + lock_ms;
        // The database does the adding, so no stale count is written back. With a limit of 5, the
        // fifth failure raises 4 to 5; the second UPDATE then matches, sets the lock and returns
        // the count to 0, so counting starts afresh after the lock.
        sql << "UPDATE players SET failed_logins = failed_logins + 1 WHERE id = :p", soci::use(player);
        sql << "UPDATE players SET locked_until = :u, failed_logins = 0 WHERE id = :p AND failed_logins >= :a",
            soci::use(until), soci::use(player), soci::use(attempts);
        // Committed before the throw, so that the refusal does not undo the count.
        transaction.commit();
        throw Request_Error(HTTP_STATUS::unauthorised, "DETAILS", std::string(request::unrecognised));
    }
    sql << "UPDATE players SET failed_logins = 0 WHERE id = :p", soci::use(player);
    const std::string token = begin_login(sql, player, device->id, context.now_ms);
    transaction.commit();
    return authenticated(display_name, public_id, token, false);
}

// Makes a new, named player beside the device's anonymous one, which stays in place. The new row
// is tied to the device by registering_device; if the password is empty, password_authentication
// lets in that device alone.
Response registration(Context& context) {
    const Caller caller = authenticate(context);
    // A blocked player keeps their account and does not make a fresh one, also not from the device's anonymous one.
    int blocked_here = 0;
    context.sql << "SELECT COUNT(*) FROM players WHERE registering_device = :d AND blocked = 1",
        soci::use(caller.device), soci::into(blocked_here);
    if (caller.blocked || blocked_here > 0) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "BLOCKED");
    }
    const auto display_name = checked_name(text_field(context.body, request::display_name));
    const auto user_name = checked_name(text_field(context.body, request::user_name));
    const std::string& password = text_field(context.body, request::password);
    if (!display_name) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::display_name), "INVALID");
    }
    if (!user_name) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::user_name), "INVALID");
    }
    // An empty password passes and means that the account has none. The limits count bytes, not
    // characters.
    if (!password.empty() && (password.size() < shortest_password || password.size() > longest_password)) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::password), "INVALID");
    }
    // Hashed before the transaction begins, because scrypt is slow and would keep it open. An
    // empty password is stored as an empty text, by which password_authentication knows such an
    // account.
    const std::string password_hash = password.empty() ? std::string() : hash_password(password);
    const std::string display_key = name_key(*display_name);
    const std::string user_key = name_key(*user_name);

    auto& sql = context.sql;
    Write_Transaction transaction(sql, context.service.database().kind());
    int taken = 0;
    // Each name is compared only with its own kind, so one player's login name may be another's
    // display name. Keys are compared, so "Bob" is taken when "bob" is.
    sql << "SELECT COUNT(*) FROM players WHERE display_key = :d OR user_key = :u", soci::use(display_key),
        soci::use(user_key), soci::into(taken);
    if (taken > 0) {
        throw Request_Error(HTTP_STATUS::conflict, "USERNAME", "taken");
    }
    const std::string public_id = random_hex(12);
    const std::int64_t player = new_player(sql, public_id, context.now_ms);
    // The names are written here and not in new_player's INSERT, so this is the statement that can
    // run into the unique keys.
    unless_taken("taken", [&] {
        sql << "UPDATE players SET display_name = :n, display_key = :d, user_key = :u, password_hash = :h, "
               "registering_device = :r WHERE id = :p",
            soci::use(*display_name), soci::use(display_key), soci::use(user_key), soci::use(password_hash),
            soci::use(caller.device), soci::use(player);
    });
    const std::string token = begin_login(sql, player, caller.device, context.now_ms);
    transaction.commit();
    return authenticated(*display_name, public_id, token, true);
}

// Changes only the name used to log in; the display name stays. Only the key is stored, so
// capitals in the new name are not kept.
Response change_user_name(Context& context) {
    const Caller caller = authenticate(context);
    if (!caller.named) {
        throw Request_Error(HTTP_STATUS::forbidden, "USERNAME", "NOT_REGISTERED");
    }
    const auto user_name = checked_name(text_field(context.body, request::user_name));
    if (!user_name) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::user_name), "INVALID");
    }
    const std::string key = name_key(*user_name);
    auto& sql = context.sql;
    Write_Transaction transaction(sql, context.service.database().kind());
    int taken = 0;
    // The player's own row is left out, so that going from "Bob" to "bob", which have the same
    // key, is not refused.
    sql << "SELECT COUNT(*) FROM players WHERE user_key = :u AND id <> :p", soci::use(key), soci::use(caller.player),
        soci::into(taken);
    if (taken > 0) {
        throw Request_Error(HTTP_STATUS::conflict, "USERNAME", std::string(request::taken));
    }
    unless_taken(request::taken, [&] {
        sql << "UPDATE players SET user_key = :u WHERE id = :p", soci::use(key), soci::use(caller.player);
    });
    transaction.commit();
    return json_answer(nlohmann::ordered_json::object());
}

// The row waits in the table until the device polls. data_json goes in unchecked and
// pushed_messages parses it on reading, so it must be valid JSON, with "{}" for a message that
// carries no data.
void push_message(soci::session& sql, std::int64_t player, std::int64_t device, std::string_view kind,
                  const std::string& data_json, std::int64_t now_ms) {
    const std::string kind_text(kind);
    sql << "INSERT INTO messages (player_id, device_id, kind, data, created) VALUES (:p, :d, :k, :t, :c)",
        soci::use(player), soci::use(device), soci::use(kind_text), soci::use(data_json), soci::use(now_ms);
}

// Looks the token up without asking whether it has ended, so a login that another device replaced
// can still fetch the message that says so. Player and device both come from the token's row, not
// from the request.
Response pushed_messages(Context& context) {
    const std::string& header = context.request.authorization;
    if (!header.starts_with(request::token_scheme)) {
        throw Request_Error(HTTP_STATUS::unauthorised, "authentication", "NOTAUTHORIZED");
    }
    const std::string token_hash = sha256_hex(std::string_view(header).substr(request::token_scheme.size()));
    std::int64_t player = 0;
    std::int64_t device = 0;
    soci::indicator found = soci::i_null;
    context.sql << "SELECT player_id, device_id FROM tokens WHERE token_hash = :h", soci::use(token_hash),
        soci::into(player, found), soci::into(device);
    if (found != soci::i_ok) {
        throw Request_Error(HTTP_STATUS::unauthorised, "authentication", "NOTAUTHORIZED");
    }
    std::int64_t after = 0;
    if (const auto given = context.request.query.find(std::string(request::after));
        given != context.request.query.end()) {
        // Every character is a digit of the number: "5abc" is no more a 5 than "abc" is a 0.
        const std::string& digits = given->second;
        const char* end = digits.data() + digits.size();
        const auto [at, error] = std::from_chars(digits.data(), end, after);
        if (digits.empty() || error != std::errc() || at != end) {
            throw Request_Error(HTTP_STATUS::bad_request, std::string(request::after), "INVALID");
        }
    }
    // Asking for the messages after a number says that the client has those up to it: they are not kept for a
    // later login of the device.
    if (after > 0) {
        // With after = 40, the messages up to 40 are deleted and the query below goes on with the
        // next higher number. Without the parameter nothing is deleted.
        context.sql << "DELETE FROM messages WHERE player_id = :p AND device_id = :d AND id <= :a", soci::use(player),
            soci::use(device), soci::use(after);
    }
    // One answer carries at most 100 messages in rising order; the client gets the rest by asking
    // again with the last number it received.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::int64_t number = 0;
    std::string kind;
    std::string data;
    soci::statement rows = (context.sql.prepare << "SELECT id, kind, data FROM messages WHERE player_id = :p "
                                                   "AND device_id = :d AND id > :a ORDER BY id LIMIT 100",
                            soci::use(player), soci::use(device), soci::use(after), soci::into(number),
                            soci::into(kind), soci::into(data));
    rows.execute();
    while (rows.fetch()) {
        list.push_back({{request::message_number, number},
                        {request::message_kind, kind},
                        {request::message_data, nlohmann::ordered_json::parse(data)}});
    }
    return json_answer({{request::message_list, list}});
}

} // namespace zuv::server
