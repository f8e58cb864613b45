#pragma once

#include "server/http/message.h"
#include "server/http/request_error.h"

#include <nlohmann/json_fwd.hpp>
#include <soci/soci.h>

#include <cstdint>
#include <string>

namespace zuv::server {

class Service;

/// Who is asking, from the token of the request.
struct Caller {
    std::int64_t player = 0;
    std::int64_t device = 0;
    std::string public_id;
    std::string display_name;
    bool named = false;
    bool admin = false;
    bool blocked = false;
    bool has_password = false;
};

/// What a handler has to work with.
struct Context {
    Service& service;
    soci::session& sql;
    const Request& request;
    const nlohmann::ordered_json& body;
    std::int64_t now_ms;
};

/// The caller of a request, or a refusal with 401 for a missing, unknown or ended token.
Caller authenticate(Context& context);

Response json_answer(const nlohmann::ordered_json& answer, int status = HTTP_STATUS::ok);
Response error_answer(int status, const std::string& key, const std::string& value);

/// Required fields of a request body or of event attributes; a missing or mistyped one refuses the request.
const std::string& text_field(const nlohmann::ordered_json& object, std::string_view key);
std::int32_t integer_field(const nlohmann::ordered_json& object, std::string_view key);
/// Optional text: empty when absent.
std::string optional_text(const nlohmann::ordered_json& object, std::string_view key);

} // namespace zuv::server
