#pragma once

#include "server/http/message.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zuv::server {

struct Http_Options {
    std::string host = "127.0.0.1";
    int port = 0; ///< 0 takes any free port; `Http_Server::port` tells which.
    /// Each thread answers the connections that it accepted one request at a time, and a request waits for the
    /// database; with many more threads than database connections, a slow answer seldom holds up another client.
    int threads = 32;
    std::string tls_certificate; ///< PEM texts; both empty for plain HTTP.
    std::string tls_key;
};

struct Http_Routes {
    /// The largest body that a request to this path may carry.
    std::function<std::size_t(std::string_view method, std::string_view path)> body_limit;
    /// Called on one of the server's threads for every whole request.
    std::function<Response(const Request&)> handle;
};

/// An HTTP server on its own threads. Bodies are collected whole before `handle` sees them.
class Http_Server {
public:
    /// Throws std::runtime_error when it cannot listen.
    Http_Server(const Http_Options& options, Http_Routes routes);
    ~Http_Server();
    Http_Server(const Http_Server&) = delete;
    Http_Server& operator=(const Http_Server&) = delete;

    int port() const { return port_; }

    /// What the library's callbacks reach.
    struct State;

private:
    std::unique_ptr<State> state_;
    int port_ = 0;
};

} // namespace zuv::server
