#pragma once

#include <stdexcept>
#include <string>

namespace zuv::server {

/// Refuses a request: the answer is `status` with the errors record {key: value}, and nothing is written.
class Request_Error : public std::runtime_error {
public:
    Request_Error(int status, std::string key, std::string value)
        : std::runtime_error(key + ": " + value), status_(status), key_(std::move(key)), value_(std::move(value)) {}

    int status() const { return status_; }
    const std::string& key() const { return key_; }
    const std::string& value() const { return value_; }

private:
    int status_;
    std::string key_;
    std::string value_;
};

enum HTTP_STATUS : int {
    ok = 200,
    bad_request = 400,
    unauthorised = 401,
    forbidden = 403,
    not_found = 404,
    conflict = 409,
    payload_too_large = 413,
    too_many_requests = 429,
    internal_error = 500,
    unavailable = 503,
};

} // namespace zuv::server
