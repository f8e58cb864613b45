#pragma once

#include "engine/net/http.h"
#include "engine/scene/signal.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <future>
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

/// A service's address in the one form that identifies it: the scheme and host in lower case, no slash at the end.
std::string normal_service_address(std::string address);

/// The game's side of the community service: JSON requests with the login's token, level files, availability and the
/// pushed messages. Built on the engine's Http, so answers come on the main thread at the start of a frame and never
/// hold one up.
class ServiceClient {
public:
    using Done = std::function<void(const ServiceAnswer&)>;
    /// Starts the service if it is not running yet and gives its address. Runs on a thread of its own.
    using Start = std::function<std::string()>;
    using Message = std::function<void(const nlohmann::json& message)>;

    static constexpr long timeout_seconds = 20;
    /// How often a login asks for the messages pushed to it.
    static constexpr double message_seconds = 5;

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

    /// Told on the main thread: true when the service has answered after `connect`, or answers again after it was
    /// lost; false when a transfer finds the way to it gone.
    Signal<bool> availability;
    /// Each pushed message once, oldest first: its kind ("UploadCompleteMessage", "SessionTerminatedMessage") and its
    /// data. They are asked for every `message_seconds` while a token is set.
    Signal<const std::string&, const nlohmann::json&> messages;

    /// Asks whether the service answers, and tells `availability` the outcome.
    void connect();
    /// Forgets the login and stops asking for messages, until a token is set again.
    void disconnect();

    /// The login's token, sent with every request from now on; empty for none.
    void set_token(std::string token) { token_ = std::move(token); }

    /// POSTs one JSON object to a path such as "/v1/event".
    void request(const Object& owner, const std::string& path, const nlohmann::json& body, Done done);
    /// Asks for the messages pushed since the last one seen and hands each to `message`, oldest first.
    void fetch_messages(const Object& owner, Message message);
    std::int64_t last_message() const { return last_message_; }

    /// Posts a level file to an upload address that the service gave, and fetches one from a download address. The
    /// addresses come from the service's answers, so they are held to the same rule: https, or http on this machine.
    void post_file(const Object& owner, const std::string& address, const Http::Fields& fields, const FormFile& file,
                   Http::Done done);
    void get_file(const Object& owner, const std::string& address, Http::Done done);

    /// Once a frame on the main thread, before the transfers move on: hands the requests that waited for the game's
    /// own service to start over to Http, and asks for messages when it is time. With `wait`, as on a headless
    /// platform, it waits for that start.
    void frame(double seconds, bool wait);
    /// Waits for a start of the game's own service that is under way, so that it can be stopped.
    void finish_starting();

private:
    struct Waiting {
        HttpRequest request;
        Callback<const HttpAnswer&> deliver;
    };

    void send(const Object& owner, HttpRequest request, Done done);
    /// Sends a request whose address is whole, keeping track of whether the way to the service is there.
    void transfer(const Object& owner, const HttpRequest& request, Http::Done deliver);
    void found_way(bool found);
    void fetch(const Object& owner, Message message, std::function<void()> finished);
    /// Empty, or why the address may not be used.
    std::string refusal() const;
    void forget_service();

    std::string configured_;
    std::string started_;
    Start start_;
    std::future<std::string> starting_;
    std::vector<Waiting> waiting_;
    std::string token_;
    std::int64_t last_message_ = 0;
    bool connected_ = false;
    /// The next answer after `connect` is told to `availability`, whether or not it changed anything.
    bool announce_ = false;
    bool way_found_ = true;
    bool fetching_ = false;
    double last_fetch_ = 0;
    /// Owns the client's own transfers: the availability check and the message polls.
    Object self_;
};

/// The game's.
ServiceClient& service_client();

} // namespace zuv
