/*
 * Talks to one service, either at a configured address or brought up by a start function, and
 * carries JSON requests, files and numbered messages. `send` is the common path for JSON: it
 * checks the address, adds the token and passes the request to `http()`, or parks it in `waiting_`
 * while the embedded service starts. `frame` has to be called regularly, because it notices the
 * end of the start, releases the parked requests and fetches messages while there is a token.
 * Answers to transfers pass through `found_way`, which turns them into the `availability` signal.
 */
#include "engine/net/service_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace zuv {
namespace {

/// The host of "scheme://host[:port][/...]", without brackets around an IPv6 address, in lower case.
std::string host_of(const std::string& address) {
    const auto start = address.find("://");
    if (start == std::string::npos) {
        return {};
    }
    std::string rest = address.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) {
        rest = rest.substr(at + 1);
    }
    std::string host;
    if (rest.starts_with('[')) {
        host = rest.substr(1, rest.find(']') - 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
}

std::string scheme_of(const std::string& address) {
    // Without "://" the whole address is returned, so the bare word "https" gives "https" too;
    // that is why `refusal_of` also asks for a host.
    std::string scheme = address.substr(0, std::min(address.find("://"), address.size()));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

/// Empty when the address may be used: https, or plain http that stays on this machine.
std::string refusal_of(const std::string& address) {
    const std::string scheme = scheme_of(address);
    if (scheme == "https" && !host_of(address).empty()) {
        return {};
    }
    if (scheme == "http" && loopback_address(address)) {
        return {};
    }
    return scheme == "http" ? "plain HTTP is refused beyond this machine: " + address
                            : "not an http or https address: " + address;
}

} // namespace

bool loopback_address(const std::string& address) {
    const std::string host = host_of(address);
    if (host == "localhost" || host == "::1") {
        return true;
    }
    // 127.0.0.0/8, written out as four numbers.
    unsigned parts[4];
    // Catches anything after the fourth number: "127.0.0.1.example" yields five conversions
    // instead of four and is turned down. The numbers are looked at only after the count is known
    // to be 4, so none is read unset.
    char end = 0;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &end) == 4 &&
           parts[0] == 127 && std::ranges::all_of(parts, [](unsigned part) { return part < 256; });
}

std::string normal_service_address(std::string address) {
    while (address.ends_with('/')) {
        address.pop_back();
    }
    const auto start = address.find("://");
    if (start == std::string::npos) {
        return address;
    }
    // The scheme and the host are the same in any case; a path, if there is one, is not.
    const auto host_from = std::min(address.find('@', start + 3), address.find_first_of("/?#", start + 3));
    const auto host_start = host_from != std::string::npos && address[host_from] == '@' ? host_from + 1 : start + 3;
    const auto host_end = std::min(address.find_first_of("/?#", host_start), address.size());
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::transform(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(start), address.begin(), lower);
    std::transform(address.begin() + static_cast<std::ptrdiff_t>(host_start),
                   address.begin() + static_cast<std::ptrdiff_t>(host_end),
                   address.begin() + static_cast<std::ptrdiff_t>(host_start), lower);
    return address;
}

// Puts the state back to that of a client without a service. It may block, since it waits for a
// start that is still running.
void ServiceClient::forget_service() {
    // This comes first because it may write `started_`, which is cleared next.
    finish_starting();
    started_.clear();
    waiting_.clear();
    token_.clear();
    last_message_ = 0;
    connected_ = false;
    announce_ = false;
    way_found_ = true;
    // A fetch dropped with `waiting_` would never reset this itself, and `frame` would then fetch
    // no more.
    fetching_ = false;
    last_fetch_ = 0;
}

void ServiceClient::use_address(std::string address) {
    forget_service();
    configured_ = normal_service_address(std::move(address));
    start_ = nullptr;
}

void ServiceClient::use_embedded(Start start) {
    forget_service();
    configured_ = "embedded";
    start_ = std::move(start);
}

std::string ServiceClient::refusal() const {
    // The embedded service is exempt, because `configured_` then holds a plain word and not an
    // address.
    return embedded() ? std::string() : refusal_of(configured_);
}

bool ServiceClient::reachable() const {
    return embedded() || (refusal().empty() && way_found_);
}

void ServiceClient::connect() {
    connected_ = true;
    // Makes the next `found_way` send the signal even if the state has not changed, so each
    // connect gets an answer.
    announce_ = true;
    HttpRequest health;
    health.method = "GET";
    health.address = "/health";
    send(self_, std::move(health), [this](const ServiceAnswer& answer) {
        // A transfer that reached the service has announced it already; one that was never sent has not.
        if (announce_) {
            announce_ = false;
            availability(answer.status != 0);
        }
    });
}

void ServiceClient::disconnect() {
    // Without a token `frame` stops fetching messages. `found_way` goes on recording the state but
    // sends no signal itself.
    token_.clear();
    connected_ = false;
}

void ServiceClient::found_way(bool found) {
    if (found == way_found_ && !announce_) {
        return;
    }
    way_found_ = found;
    if (connected_) {
        // Cleared before the signal, so that a `connect` made by a listener keeps its own request
        // for an announcement.
        announce_ = false;
        availability(found);
    }
}

void ServiceClient::transfer(const Object& owner, const HttpRequest& request, Http::Done deliver) {
    http().send(owner, request, [this, deliver = std::move(deliver)](const HttpAnswer& answer) {
        // Any status, even 500, proves that the service was reached; 0 means that no answer came.
        // This runs before `deliver`, so the receiver already sees the new state, and `connect`
        // relies on that order.
        found_way(answer.status != 0);
        deliver(answer);
    });
}

void ServiceClient::send(const Object& owner, HttpRequest request, Done done) {
    Http::Done deliver = [done = std::move(done)](const HttpAnswer& http_answer) {
        ServiceAnswer answer;
        answer.status = http_answer.status;
        answer.error = http_answer.error;
        if (answer.error.empty() && !http_answer.body.empty()) {
            // Parsing without exceptions gives a discarded value for bad JSON. It is replaced by
            // an empty object, so that receivers can look up members without a further check.
            answer.body = nlohmann::json::parse(http_answer.body, nullptr, false);
            if (answer.body.is_discarded()) {
                answer.body = nlohmann::json::object();
                answer.error = "the service's answer is not JSON";
            }
        }
        done(answer);
    };
    // A refusal takes the same `deliver` as an answer, but not `found_way`: it says nothing about
    // whether the service can be reached. The token is added only after this check.
    if (std::string why = refusal(); !why.empty()) {
        http().refuse(owner, std::move(why), std::move(deliver));
        return;
    }
    if (!token_.empty()) {
        request.headers.push_back("Authorization: Bearer " + token_);
    }
    request.timeout_seconds = timeout_seconds;
    if (embedded() && started_.empty()) {
        // The start migrates and fills a database, which takes longer than a frame: it runs on a thread of its own,
        // and the requests wait for it.
        if (!starting_.valid()) {
            starting_ = std::async(std::launch::async, start_);
        }
        waiting_.push_back({std::move(request), Callback<const HttpAnswer&>(owner, std::move(deliver))});
        return;
    }
    // Callers give only a path such as "/health"; the base address is put in front here, or in
    // `frame` for requests that waited.
    request.address = (embedded() ? started_ : configured_) + request.address;
    transfer(owner, request, std::move(deliver));
}

void ServiceClient::frame(double seconds, bool wait) {
    // Without `wait` this only asks whether the thread is done; with it, `get` blocks until it is.
    if (starting_.valid() && (wait || starting_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        std::string error;
        try {
            started_ = starting_.get();
        } catch (const std::exception& failure) {
            error = fmt::format("the community service did not start: {}", failure.what());
        }
        // The queue is emptied first, so requests made later cannot disturb the loop. Each entry's
        // Callback still holds its original owner, which is why the client can act as owner of the
        // outer request.
        for (Waiting& each : std::exchange(waiting_, {})) {
            Http::Done deliver = [callback = std::move(each.deliver)](const HttpAnswer& answer) { callback(answer); };
            if (!error.empty()) {
                http().refuse(self_, error, std::move(deliver));
            } else {
                each.request.address = started_ + each.request.address;
                transfer(self_, each.request, std::move(deliver));
            }
        }
    }
    // Handles a clock that starts over. Had the last fetch been at 500 and the clock gone back to
    // 0, the next would otherwise come only after 500 seconds and the usual pause.
    last_fetch_ = std::min(last_fetch_, seconds);
    if (!token_.empty() && !fetching_ && seconds - last_fetch_ >= message_seconds) {
        // Set until the answer arrives, so that a slow service does not get a second fetch from
        // here for the same messages.
        fetching_ = true;
        last_fetch_ = seconds;
        fetch(
            self_,
            [this](const nlohmann::json& message) {
                const auto kind = message.find("kind");
                const auto data = message.find("data");
                if (kind != message.end() && kind->is_string()) {
                    // Listeners get an object in every case: missing data, or data of another
                    // type, becomes an empty one.
                    messages(kind->get<std::string>(),
                             data != message.end() && data->is_object() ? *data : nlohmann::json::object());
                }
            },
            [this] { fetching_ = false; });
    }
}

void ServiceClient::finish_starting() {
    // Does nothing when no start is under way. A start that throws leaves `started_` as it was.
    if (starting_.valid()) {
        try {
            started_ = starting_.get();
        } catch (const std::exception&) {
            // Told to the requests that waited, at the next frame; here only the thread's end matters.
        }
    }
}

void ServiceClient::request(const Object& owner, const std::string& path, const nlohmann::json& body, Done done) {
    HttpRequest request;
    // The method stays at its default, POST.
    request.address = path;
    request.headers = {"Content-Type: application/json"};
    request.body = body.dump();
    send(owner, std::move(request), std::move(done));
}

void ServiceClient::fetch_messages(const Object& owner, Message message) {
    // Shares `last_message_` with the fetches of `frame`, so a message handed over here does not
    // reach the `messages` signal as well.
    fetch(owner, std::move(message), {});
}

void ServiceClient::fetch(const Object& owner, Message message, std::function<void()> finished) {
    HttpRequest request;
    request.method = "GET";
    request.address = fmt::format("/v1/messages?after={}", last_message_);
    // The number is kept by the client rather than the caller, so that a message is handed over once.
    send(owner, std::move(request),
         [this, message = std::move(message), finished = std::move(finished)](const ServiceAnswer& answer) {
             // Called before the answer is judged, so that a failed fetch also clears `fetching_`.
             if (finished) {
                 finished();
             }
             if (!answer.ok() || !answer.body.contains("messages") || !answer.body["messages"].is_array()) {
                 return;
             }
             // Only rising numbers pass, which also drops repeats when two fetches overlap. With
             // `last_message_` at 7, the numbers 6, 8, 8, 9 hand over 8 and 9.
             for (const auto& each : answer.body["messages"]) {
                 // A message that is not in the service's form is passed over; it must never end the game.
                 const auto number = each.is_object() ? each.find("number") : each.end();
                 if (number == each.end() || !number->is_number_integer() ||
                     number->get<std::int64_t>() <= last_message_) {
                     continue;
                 }
                 // Noted before the call, so that a fetch begun inside `message` already asks for
                 // what follows.
                 last_message_ = number->get<std::int64_t>();
                 message(each);
             }
         });
}

void ServiceClient::post_file(const Object& owner, const std::string& address, const Http::Fields& fields,
                              const FormFile& file, Http::Done done) {
    // The address here is a whole one and need not be the service's, so it is checked by itself,
    // and the token is not sent along.
    if (std::string why = refusal_of(address); !why.empty()) {
        http().refuse(owner, std::move(why), std::move(done));
        return;
    }
    http().post_form(owner, address, fields, file, [this, done = std::move(done)](const HttpAnswer& answer) {
        found_way(answer.status != 0);
        done(answer);
    });
}

void ServiceClient::get_file(const Object& owner, const std::string& address, Http::Done done) {
    // As in `post_file`, a refused address leads to a failure at the next poll and leaves the
    // recorded state alone.
    if (std::string why = refusal_of(address); !why.empty()) {
        http().refuse(owner, std::move(why), std::move(done));
        return;
    }
    http().get(owner, address, [this, done = std::move(done)](const HttpAnswer& answer) {
        found_way(answer.status != 0);
        done(answer);
    });
}

ServiceClient& service_client() {
    // Built at the first call and shared by all callers.
    static ServiceClient client;
    return client;
}

} // namespace zuv
