/*
 * Reads a service reply as a login, or turns it into a failure when a successful reply holds none;
 * both functions work from the reply alone.
 */
#include "online/wrapper/login_answer.h"

#include "protocol/requests.h"

#include <utility>

namespace zuv::GameServiceManager {

namespace request = protocol::request;

std::optional<Login> login_of(const Reply& reply) {
    if (!reply.ok()) {
        return std::nullopt;
    }
    std::optional<std::string> user_id = reply.data.text(request::user_id);
    std::optional<std::string> token = reply.data.text(request::auth_token);
    // A token that is present but empty counts as missing, whereas an absent display name is
    // accepted and becomes an empty string.
    if (!user_id || !token || token->empty()) {
        return std::nullopt;
    }
    return Login{reply.data.text(request::display_name).value_or(""), std::move(*user_id), std::move(*token)};
}

Reply as_failure(Reply reply) {
    if (reply.ok()) {
        reply.errors = ScriptData::parse(R"({"error":"answer"})");
        reply.errors_text = reply.errors.json_text();
    }
    return reply;
}

} // namespace zuv::GameServiceManager
