// Requests to the community service, handled in-process on a SQLite file, as the HTTP layer hands them over.
//
// An input is a route byte, a caller byte and the rest: the body, or what the route takes from it (an upload's
// level file, a download's id, a poll's `after`). The bytes count from '0', so that a seed can be written by hand:
// "40{\"eventKey\": ...}" is a log event by a device's anonymous login.
//
// The route ';' is a whole request as text (the caller byte is unused), split as the HTTP layer splits one: "METHOD
// PATH?QUERY", then header lines up to an empty one, then the body. The query and a form body (urlencoded or multipart:
// both are fields by name) become fields, and the Authorization and Content-Type headers are handed over as they stand.
// In the headers and the path, "{N}" stands for the token of caller N and "{upload}" for a fresh upload address.

#include "protocol/requests.h"
#include "server/clock.h"
#include "server/operator_commands.h"
#include "server/service.h"
#include "support/temporary_folder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace request = zuv::protocol::request;
using zuv::server::Request;
using zuv::server::Response;
using Json = nlohmann::ordered_json;

enum class ROUTE {
    device,
    password,
    registration,
    user_name,
    event,
    upload_url,
    download_url,
    upload,
    download,
    messages,
    any_path,
    http
};
constexpr int route_count = static_cast<int>(ROUTE::http) + 1;

struct Service_Under_Test {
    zuv::TemporaryFolder folder;
    zuv::server::Manual_Clock clock{1'800'000'000'000};
    std::unique_ptr<zuv::server::Service> service;
    /// Nobody, an anonymous device, a named player, an administrator, a blocked player, and a token never given.
    std::string tokens[6];

    Response handle(Request request) {
        const std::size_t limit = service->body_limit(request.method, request.path);
        if (request.body.size() > limit) {
            request.body.resize(limit);
            request.too_large = true;
        }
        return service->handle(request);
    }

    Json post(std::string_view path, const Json& body, const std::string& token = {}) {
        Request request{.method = "POST", .path = std::string(path), .body = body.dump()};
        if (!token.empty()) {
            request.authorization = std::string(request::token_scheme) + token;
        }
        return Json::parse(handle(request).body, nullptr, false);
    }

    std::string device_token(const std::string& device) {
        return post(request::device_authentication,
                    {{request::device_id, device}, {request::device_secret, "0123456789abcdef0123456789abcdef"}})
            .value(std::string(request::auth_token), "");
    }

    std::string password_token(const std::string& name) {
        return post(request::authentication, {{request::user_name, name},
                                              {request::password, "password-" + name},
                                              {request::device_id, "device-" + name},
                                              {request::device_secret, "0123456789abcdef0123456789abcdef"}})
            .value(std::string(request::auth_token), "");
    }

    /// An input may end the logins of the callers: a login of the same device replaces one, a login from another
    /// device ends one. They log in again, so that the later inputs still come from every kind of caller.
    void log_in_again(ROUTE route) {
        const auto keep = [](std::string& token, std::string fresh) {
            if (!fresh.empty()) {
                token = std::move(fresh);
            }
        };
        if (route == ROUTE::device || route == ROUTE::registration) {
            keep(tokens[1], device_token("device-anonymous"));
        }
        if (route == ROUTE::password) {
            keep(tokens[2], password_token("Named"));
            keep(tokens[3], password_token("Admin"));
            keep(tokens[4], password_token("Blocked"));
        }
    }

    std::string named_token(const std::string& name) {
        const std::string device = device_token("device-" + name);
        return post(
                   request::registration,
                   {{request::display_name, name}, {request::user_name, name}, {request::password, "password-" + name}},
                   device)
            .value(std::string(request::auth_token), "");
    }

    Service_Under_Test() {
        service = std::make_unique<zuv::server::Service>(
            zuv::server::Service_Options{(folder / "community.sqlite").string(),
                                         std::filesystem::path(ZUV_SOURCE_DIR) / "data/levels/community", 1,
                                         "http://127.0.0.1:8750"},
            clock);
        tokens[1] = device_token("device-anonymous");
        tokens[2] = named_token("Named");
        tokens[3] = named_token("Admin");
        tokens[4] = named_token("Blocked");
        tokens[5] = "0000000000000000000000000000000000000000";
        std::string reason;
        if (tokens[1].empty() || tokens[2].empty() || tokens[3].empty() || tokens[4].empty() ||
            !zuv::server::make_administrator(service->database(), "Admin", reason) ||
            !zuv::server::block_player(service->database(), "Blocked", reason)) {
            std::abort();
        }
    }

    /// A fresh upload address of the named player; the clock moves on past the window's limit.
    std::string upload_address() {
        clock.advance_ms(2 * zuv::server::ms_per_hour);
        Json data = {{"levelName", "Fuzzed"},
                     {"upload_taps", 12},
                     {"upload_time", 9.5},
                     {"gamer_ver", 1.0},
                     {"creator_quality", 3}};
        for (const char* contains : {"contains1_bounce", "contains2_zoom", "contains3_explode", "contains4_float",
                                     "contains5_warp", "contains6_sticky", "contains7_fade"}) {
            data[contains] = 0;
        }
        const std::string address = post(request::upload_url, {{request::upload_data, data}}, tokens[2])
                                        .value(std::string(request::upload_address), "");
        const auto path = address.find(request::file_upload);
        return path == std::string::npos ? std::string() : address.substr(path);
    }
};

/// "a=1&b&c=%41" as the HTTP layer gives it: each name with its value, percent escapes and '+' decoded.
std::map<std::string, std::string> fields_of(std::string_view text) {
    const auto decoded = [](std::string_view part) {
        std::string out;
        for (std::size_t at = 0; at < part.size(); ++at) {
            if (part[at] == '+') {
                out += ' ';
            } else if (part[at] == '%' && at + 2 < part.size() &&
                       std::isxdigit(static_cast<unsigned char>(part[at + 1])) &&
                       std::isxdigit(static_cast<unsigned char>(part[at + 2]))) {
                out += static_cast<char>(std::stoi(std::string(part.substr(at + 1, 2)), nullptr, 16));
                at += 2;
            } else {
                out += part[at];
            }
        }
        return out;
    };
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        const auto equals = pair.find('=');
        fields[decoded(pair.substr(0, equals))] =
            equals == std::string_view::npos ? "" : decoded(pair.substr(equals + 1));
    }
    return fields;
}

Service_Under_Test& under_test() {
    static Service_Under_Test service;
    return service;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    Service_Under_Test& service = under_test();
    const auto route = static_cast<ROUTE>(static_cast<std::uint8_t>(data[0] - '0') % route_count);
    const std::string& token = service.tokens[static_cast<std::uint8_t>(data[1] - '0') % std::size(service.tokens)];
    std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);

    Request request{.method = "POST", .authorization = token.empty() ? "" : std::string(request::token_scheme) + token};
    constexpr std::string_view json_paths[] = {
        request::device_authentication, request::authentication, request::registration,
        request::change_user_name,      request::log_event,      request::upload_url,
        request::uploaded_file_url};
    switch (route) {
    case ROUTE::upload:
        request.path = service.upload_address();
        request.content_type = "multipart/form-data";
        request.form["title"] = {"Fuzzed", ""};
        request.form["file"] = {rest, "level.txt"};
        break;
    case ROUTE::download:
        request.method = "GET";
        request.path = std::string(request::file_download) + rest;
        break;
    case ROUTE::messages:
        request.method = "GET";
        request.path = request::messages;
        request.query[std::string(request::after)] = rest;
        break;
    case ROUTE::http: {
        const auto with_tokens = [&service](std::string text) {
            for (std::size_t caller = 1; caller < std::size(service.tokens); ++caller) {
                const std::string mark = "{" + std::to_string(caller) + "}";
                for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
                    text.replace(at, mark.size(), service.tokens[caller]);
                }
            }
            return text;
        };
        std::string_view text = rest;
        const auto line = [&text] {
            const std::string_view each = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(text.size(), each.size() + 1));
            return each;
        };
        const std::string_view start = line();
        const auto space = start.find(' ');
        request.method = start.substr(0, space);
        std::string target = space == std::string_view::npos ? "" : std::string(start.substr(space + 1));
        if (const auto upload = target.find("{upload}"); upload != std::string::npos) {
            target.replace(upload, 8, service.upload_address());
        }
        const auto question = target.find('?');
        request.path = target.substr(0, question);
        if (question != std::string::npos) {
            request.query = fields_of(std::string_view(target).substr(question + 1));
        }
        request.authorization.clear();
        for (std::string_view header = line(); !header.empty(); header = line()) {
            const auto colon = header.find(": ");
            const std::string_view name = header.substr(0, colon);
            const std::string value =
                colon == std::string_view::npos ? "" : with_tokens(std::string(header.substr(colon + 2)));
            if (name == "Authorization") {
                request.authorization = value;
            } else if (name == "Content-Type") {
                request.content_type = value;
            }
        }
        request.body = text;
        if (request.content_type.starts_with("multipart/form-data") ||
            request.content_type.starts_with("application/x-www-form-urlencoded")) {
            for (auto& [name, value] : fields_of(request.body)) {
                request.form[name] = {std::move(value), name == "file" ? "level.txt" : ""};
            }
        }
        break;
    }
    case ROUTE::any_path: {
        const auto space = rest.find(' ');
        request.method = rest.substr(0, space);
        request.path = space == std::string::npos ? "" : rest.substr(space + 1);
        break;
    }
    default:
        request.path = json_paths[static_cast<int>(route)];
        request.content_type = "application/json";
        request.body = std::move(rest);
    }

    // A whole request to a login path ends logins as that route does.
    ROUTE ends_logins = route;
    for (const ROUTE login : {ROUTE::device, ROUTE::password, ROUTE::registration}) {
        if (route == ROUTE::http && request.path == json_paths[static_cast<int>(login)]) {
            ends_logins = login;
        }
    }
    const Response answer = service.handle(std::move(request));
    // Whatever was asked, the answer is a JSON object, and a fault of the service's own shows as its 500.
    if (answer.content_type == "application/json" && !Json::parse(answer.body, nullptr, false).is_object()) {
        std::abort();
    }
    if (answer.status == 500) {
        std::abort();
    }
    if (answer.status == 200) {
        service.log_in_again(ends_logins);
    }
    return 0;
}
