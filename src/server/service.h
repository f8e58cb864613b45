#pragma once

#include "server/clock.h"
#include "server/database/database.h"
#include "server/http/http_server.h"
#include "server/http/message.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zuv::server {

struct Service_Options {
    /// A SQLite file or a PostgreSQL address.
    std::string database;
    /// What a new database holds as the creator "Zuv"'s levels.
    std::filesystem::path community_levels;
    std::size_t connections = 8;
    /// The address that upload and download addresses start with, such as "http://127.0.0.1:8750".
    std::string public_address;
};

/// The community service: answers whole requests from the database, keeping nothing between them.
class Service {
public:
    Service(const Service_Options& options, const Clock& clock);
    ~Service();

    Response handle(const Request& request);
    std::size_t body_limit(std::string_view method, std::string_view path) const;

    Database& database() { return database_; }
    const Clock& clock() const { return clock_; }
    const std::string& public_address() const { return public_address_; }
    void set_public_address(std::string address) { public_address_ = std::move(address); }

private:
    Database database_;
    const Clock& clock_;
    std::string public_address_;
};

/// A service listening on its own threads.
class Running_Service {
public:
    Running_Service(const Service_Options& options, const Http_Options& http, const Clock& clock);

    Service& service() { return service_; }
    int port() const { return http_->port(); }
    /// "http://HOST:PORT" or "https://HOST:PORT".
    std::string address() const;

private:
    Service service_;
    std::unique_ptr<Http_Server> http_;
    bool tls_;
    std::string host_;
};

} // namespace zuv::server
