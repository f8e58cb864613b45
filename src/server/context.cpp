/*
 * Turns a request's token into a caller, builds JSON answers and reads typed fields from JSON
 * objects. Refusals leave as a thrown `Request_Error` that carries a status, a key and a code, so
 * handlers can use the returned values without checking them again. A blocked player still
 * authenticates: the flag is only passed on, and acting on it is left to the code that receives
 * the `Caller`.
 */
#include "server/context.h"

#include "protocol/requests.h"
#include "server/accounts/secrets.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace zuv::server {

namespace request = protocol::request;

Caller authenticate(Context& context) {
    const std::string& header = context.request.authorization;
    if (!header.starts_with(request::token_scheme)) {
        throw Request_Error(HTTP_STATUS::unauthorised, "authentication", "NOTAUTHORIZED");
    }
    // Tokens are looked up by their hash, so whatever stores one must hash the same text, without
    // the scheme in front.
    const std::string token_hash = sha256_hex(std::string_view(header).substr(request::token_scheme.size()));
    Caller caller;
    int ended = 0;
    int named = 0;
    int admin = 0;
    int blocked = 0;
    std::string password_hash;
    soci::indicator found = soci::i_null;
    context.sql << "SELECT t.player_id, t.device_id, t.ended, p.public_id, p.display_name, "
                   "CASE WHEN p.user_key IS NULL THEN 0 ELSE 1 END, p.is_admin, p.blocked, p.password_hash "
                   "FROM tokens t JOIN players p ON p.id = t.player_id WHERE t.token_hash = :h",
        soci::use(token_hash), soci::into(caller.player, found), soci::into(caller.device), soci::into(ended),
        soci::into(caller.public_id), soci::into(caller.display_name), soci::into(named), soci::into(admin),
        soci::into(blocked), soci::into(password_hash);
    if (found != soci::i_ok) {
        throw Request_Error(HTTP_STATUS::unauthorised, "authentication", "NOTAUTHORIZED");
    }
    // An ended token gets its own code, so that the client can tell a closed session from an
    // unknown token.
    if (ended != 0) {
        throw Request_Error(HTTP_STATUS::unauthorised, "authentication", "SESSION_TERMINATED");
    }
    caller.named = named != 0;
    caller.admin = admin != 0;
    caller.blocked = blocked != 0;
    caller.has_password = !password_hash.empty();
    return caller;
}

// Writes compact JSON. Invalid UTF-8 in a stored text is replaced; the library's default would
// throw and lose the whole answer.
Response json_answer(const nlohmann::ordered_json& answer, int status) {
    return Response{status, answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
}

Response error_answer(int status, const std::string& key, const std::string& value) {
    nlohmann::ordered_json errors;
    errors[key] = value;
    return json_answer({{request::errors, errors}}, status);
}

// Returns a reference into `object`, which must outlive it; copy the text if it is kept longer.
const std::string& text_field(const nlohmann::ordered_json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key), "REQUIRED_TEXT");
    }
    return found->get_ref<const std::string&>();
}

// Reads 64 bits first, so that 3000000000 is refused as out of range instead of being cut to
// another number. A number written as 1.0 is a float to the library and is refused as well.
std::int32_t integer_field(const nlohmann::ordered_json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key), "REQUIRED_INTEGER");
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key), "OUT_OF_RANGE");
    }
    return static_cast<std::int32_t>(value);
}

// An explicit null counts as absent, but a number or another type is still refused, not treated as
// empty.
std::string optional_text(const nlohmann::ordered_json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key), "REQUIRED_TEXT");
    }
    return found->get<std::string>();
}

} // namespace zuv::server
