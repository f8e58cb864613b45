/*
 * Answers whole requests: Service::handle picks a route by method and path, gives its handler a
 * Context with a database session and the current time, and returns the response. Handlers refuse
 * by throwing Request_Error, which becomes an error answer with its own status, while any other
 * standard exception is logged and becomes an internal error. Running_Service ties this to the
 * HTTP server, which calls body_limit and handle through two callbacks.
 */
#include "server/service.h"

#include "protocol/requests.h"
#include "server/accounts/authentication.h"
#include "server/database/migrations.h"
#include "server/events/event_table.h"
#include "server/levels/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace zuv::server {

namespace request = protocol::request;

namespace {

constexpr std::size_t small_body = 16 * 1024;
/// A cloud batch of 500 results, or a whole general save.
constexpr std::size_t event_body = 1024 * 1024;

using Json_Route = Response (*)(Context&);

struct Route {
    std::string_view path;
    Json_Route handler;
};

// Matched by the whole path and for POST only; each handler here can count on a JSON object as its
// body. Paths that end in a code or an id are matched by prefix in Service::handle instead.
constexpr Route json_routes[] = {
    {request::device_authentication, device_authentication},
    {request::authentication, password_authentication},
    {request::registration, registration},
    {request::change_user_name, change_user_name},
    {request::log_event, log_event},
    {request::upload_url, upload_address},
    {request::uploaded_file_url, download_address},
};

// Runs a trivial query, so "ok" means that the database answered. Its own catch reports a failure
// as unavailable, where the one in handle would call it an internal error.
Response health(Service& service) {
    try {
        soci::session sql(service.database().pool());
        int one = 0;
        sql << "SELECT 1", soci::into(one);
        return json_answer({{"status", "ok"}});
    } catch (const std::exception& error) {
        spdlog::error("health: the database does not answer: {}", error.what());
        return error_answer(HTTP_STATUS::unavailable, "database", "UNAVAILABLE");
    }
}

} // namespace

Service::Service(const Service_Options& options, const Clock& clock)
    : database_(options.database, options.connections), clock_(clock), public_address_(options.public_address) {
    // Runs in the constructor, so the tables are up to date before handle can be called.
    migrate(database_, Seed{options.community_levels, clock_.now_ms()});
}

Service::~Service() = default;

std::size_t Service::body_limit(std::string_view method, std::string_view path) const {
    if (method != "POST") {
        return 0;
    }
    if (path == request::log_event) {
        return event_body;
    }
    if (path.starts_with(request::file_upload)) {
        // 64 KiB for the level and 16 KiB on top, 81920 bytes together.
        return largest_level_file + small_body;
    }
    return small_body;
}

Response Service::handle(const Request& incoming) {
    try {
        // Refused before a session is taken from the pool.
        if (incoming.too_large) {
            throw Request_Error(HTTP_STATUS::payload_too_large, "body", "TOO_LARGE");
        }
        // Stands before the session below, because health takes one itself and must see the
        // failure when that does not work.
        if (incoming.method == "GET" && incoming.path == request::health) {
            return health(*this);
        }
        soci::session sql(database_.pool());
        // One constant empty object serves as the body wherever no JSON is parsed.
        static const nlohmann::ordered_json no_body = nlohmann::ordered_json::object();
        if (incoming.method == "GET") {
            Context context{*this, sql, incoming, no_body, clock_.now_ms()};
            if (incoming.path == request::messages) {
                return pushed_messages(context);
            }
            if (incoming.path.starts_with(request::file_download)) {
                // What follows the prefix is the upload id. It is a view into the request's path
                // and lives no longer than the request.
                return file_download(context, std::string_view(incoming.path).substr(request::file_download.size()));
            }
            throw Request_Error(HTTP_STATUS::not_found, "path", "UNKNOWN");
        }
        if (incoming.method != "POST") {
            throw Request_Error(HTTP_STATUS::not_found, "path", "UNKNOWN");
        }
        if (incoming.path.starts_with(request::file_upload)) {
            Context context{*this, sql, incoming, no_body, clock_.now_ms()};
            return file_upload(context, std::string_view(incoming.path).substr(request::file_upload.size()));
        }
        for (const Route& route : json_routes) {
            if (incoming.path == route.path) {
                // With exceptions turned off, malformed text gives a discarded value instead of a
                // throw. A body of "[1]" parses but is no object, and gets the same refusal.
                const auto body = nlohmann::ordered_json::parse(incoming.body, nullptr, false);
                if (body.is_discarded() || !body.is_object()) {
                    throw Request_Error(HTTP_STATUS::bad_request, "body", "NOT_A_JSON_OBJECT");
                }
                Context context{*this, sql, incoming, body, clock_.now_ms()};
                return route.handler(context);
            }
        }
        throw Request_Error(HTTP_STATUS::not_found, "path", "UNKNOWN");
    } catch (const Request_Error& refusal) {
        return error_answer(refusal.status(), refusal.key(), refusal.value());
    } catch (const std::exception& error) {
        // Only the fault's kind is logged: a request may carry a password, and an upload's path holds its one-time
        // code.
        const std::string_view path =
            incoming.path.starts_with(request::file_upload) ? request::file_upload : std::string_view(incoming.path);
        spdlog::error("{} {} failed: {}", incoming.method, path, error.what());
        return error_answer(HTTP_STATUS::internal_error, "service", "FAILED");
    }
}

Running_Service::Running_Service(const Service_Options& options, const Http_Options& http, const Clock& clock)
    : service_(options, clock), tls_(!http.tls_certificate.empty()), host_(http.host) {
    // Created once service_ exists, because both callbacks reach into it. They hold `this`, so the
    // object has to stay where it was built.
    http_ = std::make_unique<Http_Server>(
        http, Http_Routes{
                  [this](std::string_view method, std::string_view path) { return service_.body_limit(method, path); },
                  [this](const Request& request) { return service_.handle(request); }});
    if (service_.public_address().empty()) {
        service_.set_public_address(address());
    }
}

// Asks the server for the port, since the options may say 0 for any free one. It needs http_ to be
// set.
std::string Running_Service::address() const {
    return (tls_ ? "https://" : "http://") + host_ + ":" + std::to_string(http_->port());
}

} // namespace zuv::server
