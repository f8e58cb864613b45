#pragma once

#include "engine/net/http.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace zuv {

/// What the community service answered: its status and JSON body, or why no answer came.
struct ServiceAnswer {
    long status = 0;
    nlohmann::json body = nlohmann::json::object();
    /// Empty unless the request failed on the way: not sent, no connection, a time-out, a body that is not JSON.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// True for an address that may be spoken to without encryption: one on this machine.
bool loopback_address(const std::string& address);

/// The game's side of the community service: JSON requests with the login's token, and the pushed messages. Built on
/// the engine's Http, so answers come on the main thread at the start of a frame and never hold one up.
class ServiceClient {
public:
    using Done = std::function<void(const ServiceAnswer&)>;
    /// Starts the service if it is not running yet and gives its address.
    using Start = std::function<std::string()>;
    using Message = std::function<void(const nlohmann::json& message)>;

    static constexpr long timeout_seconds = 20;

    /// Talks to a service elsewhere. Plain HTTP is refused unless it stays on this machine.
    void use_address(std::string address);
    /// Talks to the game's own service, started by the first request.
    void use_embedded(Start start);

    /// The service's address: what identifies it, also where nothing has been started yet.
    const std::string& address() const { return configured_; }
    bool embedded() const { return static_cast<bool>(start_); }
    /// Whether the service can be tried: the embedded one always can; one elsewhere while its address is acceptable
    /// and the last transfer found the way to it.
    bool reachable() const;

    /// The login's token, sent with every request from now on; empty for none.
    void set_token(std::string token) { token_ = std::move(token); }

    /// POSTs one JSON object to a path such as "/v1/event".
    void request(const Object& owner, const std::string& path, const nlohmann::json& body, Done done);
    /// Asks for the messages pushed since the last one seen and hands each to `message`, oldest first.
    void fetch_messages(const Object& owner, Message message);
    std::int64_t last_message() const { return last_message_; }

private:
    void send(const Object& owner, HttpRequest request, Done done);
    /// Empty, or why the address may not be used.
    std::string refusal() const;
    /// Where requests go, starting the embedded service on first use.
    const std::string& base();

    std::string configured_;
    std::string started_;
    Start start_;
    std::string token_;
    std::int64_t last_message_ = 0;
};

/// The game's.
ServiceClient& service_client();

} // namespace zuv
