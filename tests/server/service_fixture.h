#pragma once

#include "server/operator_commands.h"
#include "server/service.h"
#include "support/child_program.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>

namespace zuv::server {

using Json = nlohmann::ordered_json;

struct Http_Answer {
    long status = 0;
    std::string body;
    Json json() const { return Json::parse(body, nullptr, false); }
};

/// A service on a loopback port, on a new SQLite file, or on the PostgreSQL server that ZUV_TEST_POSTGRESQL names
/// (a test named for PostgreSQL skips without it).
class Service_Test : public ::testing::TestWithParam<DATABASE_KIND> {
protected:
    void SetUp() override;
    void TearDown() override { running.reset(); }
    /// Names the test's database in `database`: a new SQLite file, or a new PostgreSQL database. False when the
    /// test is for PostgreSQL and there is none; the test is then skipped.
    bool make_database();

    Http_Answer get(const std::string& path, const std::string& token = {});
    Http_Answer post(const std::string& path, const std::string& body, const std::string& token = {},
                     const std::string& content_type = "application/json") {
        return post_at(address, path, body, token, content_type);
    }
    /// The same to the service at `service`, another than the test's own.
    Http_Answer post_at(const std::string& service, const std::string& path, const std::string& body,
                        const std::string& token = {}, const std::string& content_type = "application/json");
    Http_Answer post_json(const std::string& path, const Json& body, const std::string& token = {}) {
        return post(path, body.dump(), token);
    }
    /// Posts a form with a "title" field and a "file" field, as the game posts a level.
    Http_Answer post_form(const std::string& url, const std::string& title, const std::string& file);
    Http_Answer event(const std::string& token, const std::string& code, const Json& attributes = Json::object());

    /// A device account; answers its token.
    std::string device_login(const std::string& device = "device-one", const std::string& secret = secret_one);
    /// A registered player on its own device, with a password; answers its token.
    std::string named_player(const std::string& name, const std::string& device);

    std::string level_text() const;
    /// Uploads the fixture level under a name and answers its upload id. Each upload moves the clock on half an hour,
    /// so that a test may upload more than the window's limit.
    std::string upload_level(const std::string& token, const std::string& name);
    /// The script data of an event that must succeed.
    Json script(const std::string& token, std::string_view code, const Json& attributes = Json::object());

    static constexpr const char* secret_one = "0123456789abcdef0123456789abcdef";

    TemporaryFolder folder;
    Manual_Clock clock{1'800'000'000'000};
    std::unique_ptr<Running_Service> running;
    std::string database;
    /// Where the requests go: "http://127.0.0.1:PORT".
    std::string address;
};

std::string parameter_name(const ::testing::TestParamInfo<DATABASE_KIND>& info);

#define ZUV_ON_BOTH_DATABASES(suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(databases, suite, ::testing::Values(DATABASE_KIND::sqlite, DATABASE_KIND::postgresql),    \
                             parameter_name)

} // namespace zuv::server
