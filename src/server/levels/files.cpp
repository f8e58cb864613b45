/*
 * Moves level files in and out in two steps each: a request for an address, then the transfer
 * itself. `upload_address` checks the player and the upload data and stores both under the hash of
 * a one-time code; `file_upload` finds that row by the code, claims it and stores the level with
 * what depends on it in one transaction. `download_address` and `file_download` look a level up by
 * its upload id and pass over deleted ones. Refusals are thrown as `Request_Error`, before any
 * commit.
 */
#include "server/levels/files.h"

#include "protocol/keys.h"
#include "protocol/requests.h"
#include "server/accounts/authentication.h"
#include "server/accounts/names.h"
#include "server/accounts/secrets.h"
#include "server/community/tallies.h"
#include "server/levels/level_store.h"
#include "server/service.h"
#include "server/settings/settings_table.h"
#include "server/settings/stored_settings.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace key = protocol::key;
namespace request = protocol::request;

namespace {

/// Only the known fields of the upload data are kept, each of its own type.
nlohmann::ordered_json checked_upload_data(const nlohmann::ordered_json& given) {
    // Missing upload data arrives here as a JSON null, which is no object and so is refused too.
    if (!given.is_object()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::upload_data), "REQUIRED_OBJECT");
    }
    const auto name = checked_name(text_field(given, key::upload_level_name));
    if (!name) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::upload_level_name), "INVALID");
    }
    // Built afresh and not edited in place, so an unknown field in `given` never reaches the
    // database.
    nlohmann::ordered_json data;
    data[key::upload_level_name] = *name;
    for (const auto contains : key::contains) {
        data[contains] = integer_field(given, contains);
    }
    data[key::upload_taps] = integer_field(given, key::upload_taps);
    // These may be whole or fractional and are stored as doubles: 3 is accepted and kept as 3.0. A
    // number sent as a string is refused.
    for (const auto number : {key::upload_time, key::game_version}) {
        const auto found = given.find(number);
        if (found == given.end() || !found->is_number()) {
            throw Request_Error(HTTP_STATUS::bad_request, std::string(number), "REQUIRED_NUMBER");
        }
        data[number] = found->get<double>();
    }
    data[key::creator_quality] = integer_field(given, key::creator_quality);
    return data;
}

/// Refuses a player who has stored as many levels as the window allows.
void check_upload_limit(soci::session& sql, std::int64_t player, std::int64_t now_ms) {
    const std::int64_t window_ms = setting_integer(sql, setting::spam_limit_minutes) * 60 * ms_per_second;
    const std::int64_t allowed = setting_integer(sql, setting::spam_limit_levels);
    // The window slides with the clock: with a setting of 10 minutes, a level counts while it is
    // less than 10 minutes old, and one exactly that old no longer does.
    const std::int64_t since = now_ms - window_ms;
    int recent = 0;
    // Deleted levels count as well, so deleting one does not make room for another.
    sql << "SELECT COUNT(*) FROM levels WHERE creator_id = :p AND created > :s", soci::use(player), soci::use(since),
        soci::into(recent);
    // With 5 allowed, a player with 4 recent levels passes and one with 5 is refused. A setting of
    // 0 refuses everyone.
    if (recent >= allowed) {
        throw Request_Error(HTTP_STATUS::too_many_requests, "upload", "LIMIT");
    }
}

/// The start of the addresses that players are sent to: the operator's public address, or the one listened on.
std::string reachable_address(Context& context) {
    std::string address = setting_text(context.sql, setting::public_address);
    // Callers append a path directly to the result, so all trailing slashes go. A setting made
    // only of slashes ends up empty and falls back to the service's own address.
    while (address.ends_with('/')) {
        address.pop_back();
    }
    return address.empty() ? context.service.public_address() : address;
}

} // namespace

// First step of an upload. Nothing of the level itself is stored yet, only who may send it, what
// was said about it and until when.
Response upload_address(Context& context) {
    const Caller caller = authenticate(context);
    // Checked before the block, so a caller who is both unnamed and blocked is told
    // NOT_REGISTERED.
    if (!caller.named) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_REGISTERED");
    }
    if (caller.blocked) {
        throw Request_Error(HTTP_STATUS::forbidden, "authentication", "BLOCKED");
    }
    const auto found = context.body.find(request::upload_data);
    const nlohmann::ordered_json data =
        checked_upload_data(found == context.body.end() ? nlohmann::ordered_json() : *found);

    auto& sql = context.sql;
    Write_Transaction transaction(sql, context.service.database().kind());
    // An early refusal, before the player sends a file; `file_upload` makes the check that
    // decides.
    check_upload_limit(sql, caller.player, context.now_ms);
    // The code itself appears only in the returned address. The table keeps its hash, and
    // `file_upload` hashes the code it receives to find the row.
    const std::string code = random_hex(32);
    const std::string code_hash = sha256_hex(code);
    const std::string data_text = data.dump();
    const std::int64_t expires =
        context.now_ms + setting_integer(sql, setting::upload_address_minutes) * 60 * ms_per_second;
    sql << "INSERT INTO uploads (code_hash, player_id, device_id, uploaded_data, expires) VALUES (:h, :p, :d, :u, :e)",
        soci::use(code_hash), soci::use(caller.player), soci::use(caller.device), soci::use(data_text),
        soci::use(expires);
    // Committed before the address is given out, so the row is there when the file arrives.
    transaction.commit();
    return json_answer(
        {{request::upload_address, reachable_address(context) + std::string(request::file_upload) + code}});
}

// Second step of an upload. The caller is not authenticated: the code stands for the player and
// device that asked for the address, and both are read from its row.
Response file_upload(Context& context, std::string_view code) {
    const std::string code_hash = sha256_hex(code);
    auto& sql = context.sql;
    Write_Transaction transaction(sql, context.service.database().kind());
    std::int64_t player = 0;
    std::int64_t device = 0;
    std::string data_text;
    // Starts as null and stays so when no row matches, which is how a missing row is told from a
    // found one.
    soci::indicator found = soci::i_null;
    sql << "SELECT player_id, device_id, uploaded_data FROM uploads WHERE code_hash = :h AND used = 0 AND expires > :n",
        soci::use(code_hash), soci::use(context.now_ms), soci::into(player, found), soci::into(device),
        soci::into(data_text);
    // An unknown, used or expired code gets the same answer.
    if (found != soci::i_ok) {
        throw Request_Error(HTTP_STATUS::not_found, "upload", "UNKNOWN_OR_EXPIRED");
    }
    // A refused file leaves the address unused.
    const auto file = context.request.form.find("file");
    if (file == context.request.form.end()) {
        throw Request_Error(HTTP_STATUS::bad_request, "file", "REQUIRED_FILE");
    }
    // The checked text is what gets stored below, not the raw field.
    const auto level = checked_level_text(file->second.value);
    if (!level) {
        throw Request_Error(HTTP_STATUS::bad_request, "file", "NOT_A_LEVEL");
    }
    // The claim is the row's update: of two posts to one address at once, the second waits for the first and then
    // finds the address used.
    soci::statement claim = (sql.prepare << "UPDATE uploads SET used = 1 WHERE code_hash = :h AND used = 0 AND "
                                            "expires > :n",
                             soci::use(code_hash), soci::use(context.now_ms));
    // Repeats the conditions of the SELECT above, because another post may have used the address
    // since that read.
    claim.execute(true);
    // One changed row means that this request owns the address; zero means that another took it
    // first.
    if (claim.get_affected_rows() != 1) {
        throw Request_Error(HTTP_STATUS::not_found, "upload", "UNKNOWN_OR_EXPIRED");
    }
    // Again here, counting what is stored: several addresses taken while under the limit do not pass it. The
    // player's row is held until the level is stored, so that posts to several addresses at once count each other.
    std::int64_t held = 0;
    sql << "SELECT id FROM players WHERE id = :p" + row_lock(context.service.database().kind()), soci::use(player),
        soci::into(held);
    // A refusal here comes after the claim but before the commit, so the address is not used up
    // and can serve again once the window has moved on.
    check_upload_limit(sql, player, context.now_ms);
    // This text was written by `upload_address` from checked data, so the name and the taps are
    // known to be there with the right types.
    auto data = nlohmann::ordered_json::parse(data_text);
    const std::string name = data[key::upload_level_name].get<std::string>();
    // Comes first among the writes because the taps target and the message need the new upload id.
    const std::string upload_id = store_level(sql, player, name, data_text, *level, context.now_ms);
    store_taps_target(sql, upload_id, data[key::upload_taps].get<int>());
    count_level_added(sql, player);
    // Addressed to the device that asked for the address, which need not be the one that sent the
    // file.
    push_message(sql, player, device, request::upload_complete_message,
                 nlohmann::ordered_json{{request::upload_id, upload_id}}.dump(), context.now_ms);
    // The claim, the level, its taps target, the tally and the message take effect together or not
    // at all.
    transaction.commit();
    return json_answer({{request::upload_id, upload_id}});
}

// Any caller who authenticates may ask; unlike for uploads, neither a name nor a block is looked
// at here.
Response download_address(Context& context) {
    authenticate(context);
    const std::string& upload_id = text_field(context.body, request::upload_id);
    int count = 0;
    context.sql << "SELECT COUNT(*) FROM levels WHERE upload_id = :u AND deleted = 0", soci::use(upload_id),
        soci::into(count);
    // Deleted levels are left out of the count, so they are answered like ids that never existed.
    if (count == 0) {
        throw Request_Error(HTTP_STATUS::not_found, std::string(request::upload_id), "UNKNOWN");
    }
    // Upload ids are hexadecimal, so the id can stand in the address as it is.
    return json_answer(
        {{request::download_address, reachable_address(context) + std::string(request::file_download) + upload_id}});
}

// Needs no authentication, only the upload id from the address. The level is looked up again
// because it may have been deleted since the address was given out.
Response file_download(Context& context, std::string_view upload_id) {
    const std::string id(upload_id);
    std::string text;
    soci::indicator found = soci::i_null;
    context.sql << "SELECT level_text FROM levels WHERE upload_id = :u AND deleted = 0", soci::use(id),
        soci::into(text, found);
    if (found != soci::i_ok) {
        throw Request_Error(HTTP_STATUS::not_found, std::string(request::upload_id), "UNKNOWN");
    }
    // The type is set because a `Response` is JSON by default, while this body is the level's
    // stored text.
    return Response{HTTP_STATUS::ok, text, "text/plain"};
}

} // namespace zuv::server
