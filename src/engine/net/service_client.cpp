#include "engine/net/service_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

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
    std::string scheme = address.substr(0, std::min(address.find("://"), address.size()));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

} // namespace

bool loopback_address(const std::string& address) {
    const std::string host = host_of(address);
    if (host == "localhost" || host == "::1") {
        return true;
    }
    // 127.0.0.0/8, written out as four numbers.
    unsigned parts[4];
    char end = 0;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &end) == 4 &&
           parts[0] == 127 && std::ranges::all_of(parts, [](unsigned part) { return part < 256; });
}

void ServiceClient::use_address(std::string address) {
    while (address.ends_with('/')) {
        address.pop_back();
    }
    configured_ = std::move(address);
    started_.clear();
    start_ = nullptr;
    token_.clear();
    last_message_ = 0;
}

void ServiceClient::use_embedded(Start start) {
    configured_ = "embedded";
    started_.clear();
    start_ = std::move(start);
    token_.clear();
    last_message_ = 0;
}

std::string ServiceClient::refusal() const {
    if (embedded()) {
        return {};
    }
    const std::string scheme = scheme_of(configured_);
    if (scheme == "https" && !host_of(configured_).empty()) {
        return {};
    }
    if (scheme == "http" && loopback_address(configured_)) {
        return {};
    }
    return scheme == "http" ? "plain HTTP is refused beyond this machine: " + configured_
                            : "not an http or https address: " + configured_;
}

bool ServiceClient::reachable() const {
    return embedded() || (refusal().empty() && http().reachable());
}

const std::string& ServiceClient::base() {
    if (started_.empty()) {
        started_ = start_ ? start_() : configured_;
    }
    return started_;
}

void ServiceClient::send(const Object& owner, HttpRequest request, Done done) {
    auto deliver = [done = std::move(done)](const HttpAnswer& http_answer) {
        ServiceAnswer answer;
        answer.status = http_answer.status;
        answer.error = http_answer.error;
        if (answer.error.empty() && !http_answer.body.empty()) {
            answer.body = nlohmann::json::parse(http_answer.body, nullptr, false);
            if (answer.body.is_discarded()) {
                answer.body = nlohmann::json::object();
                answer.error = "the service's answer is not JSON";
            }
        }
        done(answer);
    };
    if (std::string why = refusal(); !why.empty()) {
        http().refuse(owner, std::move(why), std::move(deliver));
        return;
    }
    std::string where;
    try {
        where = base();
    } catch (const std::exception& error) {
        http().refuse(owner, fmt::format("the community service did not start: {}", error.what()), std::move(deliver));
        return;
    }
    request.address = where + request.address;
    if (!token_.empty()) {
        request.headers.push_back("Authorization: Bearer " + token_);
    }
    request.timeout_seconds = timeout_seconds;
    http().send(owner, request, std::move(deliver));
}

void ServiceClient::request(const Object& owner, const std::string& path, const nlohmann::json& body, Done done) {
    HttpRequest request;
    request.address = path;
    request.headers = {"Content-Type: application/json"};
    request.body = body.dump();
    send(owner, std::move(request), std::move(done));
}

void ServiceClient::fetch_messages(const Object& owner, Message message) {
    HttpRequest request;
    request.method = "GET";
    request.address = fmt::format("/v1/messages?after={}", last_message_);
    // The number is kept by the client rather than the caller, so that a message is handed over once.
    send(owner, std::move(request), [this, message = std::move(message)](const ServiceAnswer& answer) {
        if (!answer.ok() || !answer.body.contains("messages") || !answer.body["messages"].is_array()) {
            return;
        }
        for (const auto& each : answer.body["messages"]) {
            const std::int64_t number = each.value("number", std::int64_t{0});
            if (number <= last_message_) {
                continue;
            }
            last_message_ = number;
            message(each);
        }
    });
}

ServiceClient& service_client() {
    static ServiceClient client;
    return client;
}

} // namespace zuv
