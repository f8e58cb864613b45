#include "service_fixture.h"

#include "protocol/events.h"
#include "protocol/requests.h"

#include <soci/postgresql/soci-postgresql.h>

#include <fstream>
#include <sstream>

namespace zuv::server {

namespace request = protocol::request;

namespace {

size_t collect(char* data, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}

Http_Answer perform(CURL* curl, curl_slist* headers) {
    Http_Answer answer;
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    const CURLcode result = curl_easy_perform(curl);
    EXPECT_EQ(result, CURLE_OK) << curl_easy_strerror(result);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

curl_slist* token_header(const std::string& token) {
    if (token.empty()) {
        return nullptr;
    }
    return curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str());
}

/// A new database of its own on the shared PostgreSQL server.
std::string new_postgresql_database(const std::string& server) {
    static int counter = 0;
    const std::string name = "zuv_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    Database admin_pool(server, 1);
    soci::session admin(admin_pool.pool());
    admin << "DROP DATABASE IF EXISTS " + name;
    admin << "CREATE DATABASE " + name;
    const auto slash = server.rfind('/');
    return server.substr(0, slash + 1) + name;
}

} // namespace

std::string parameter_name(const ::testing::TestParamInfo<DATABASE_KIND>& info) {
    return info.param == DATABASE_KIND::sqlite ? "sqlite" : "postgresql";
}

bool Service_Test::make_database() {
    if (GetParam() == DATABASE_KIND::postgresql) {
        const char* server = std::getenv("ZUV_TEST_POSTGRESQL");
        if (!server || !*server) {
            return false;
        }
        database = new_postgresql_database(server);
    } else {
        database = (folder / "community.sqlite").string();
    }
    return true;
}

void Service_Test::SetUp() {
    if (!make_database()) {
        GTEST_SKIP() << "no PostgreSQL server: set ZUV_TEST_POSTGRESQL to postgresql://HOST/DATABASE";
    }
    Service_Options options{database, "fixtures/community", 4, {}};
    running = std::make_unique<Running_Service>(options, Http_Options{}, clock);
    address = running->address();
}

Http_Answer Service_Test::get(const std::string& path, const std::string& token) {
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, (address + path).c_str());
    return perform(curl, token_header(token));
}

Http_Answer Service_Test::post_at(const std::string& service, const std::string& path, const std::string& body,
                                  const std::string& token, const std::string& content_type) {
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, (service + path).c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_slist* headers = token_header(token);
    headers = curl_slist_append(headers, ("Content-Type: " + content_type).c_str());
    return perform(curl, headers);
}

Http_Answer Service_Test::post_form(const std::string& url, const std::string& title, const std::string& file) {
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_mime* form = curl_mime_init(curl);
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, "title");
    curl_mime_data(part, title.c_str(), CURL_ZERO_TERMINATED);
    part = curl_mime_addpart(form);
    curl_mime_name(part, "file");
    curl_mime_filename(part, (title + ".txt").c_str());
    curl_mime_data(part, file.data(), file.size());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    Http_Answer answer = perform(curl, nullptr);
    curl_mime_free(form);
    return answer;
}

Http_Answer Service_Test::event(const std::string& token, const std::string& code, const Json& attributes) {
    return post_json(std::string(request::log_event), {{"eventKey", code}, {"attributes", attributes}}, token);
}

std::string Service_Test::device_login(const std::string& device, const std::string& secret) {
    const auto answer =
        post_json(std::string(request::device_authentication), {{"deviceId", device}, {"deviceSecret", secret}});
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer.json().value("authToken", "");
}

std::string Service_Test::named_player(const std::string& name, const std::string& device) {
    const std::string device_token = device_login(device);
    const auto registered = post_json(std::string(request::registration),
                                      {{"displayName", name}, {"userName", name}, {"password", ""}}, device_token);
    EXPECT_EQ(registered.status, 200) << registered.body;
    const std::string token = registered.json().value("authToken", "");
    EXPECT_EQ(event(token, std::string(protocol::event::set_password),
                    {{"new_password", "secret-" + name}, {"encrypted_password", "x"}, {"change_password", 0}})
                  .status,
              200);
    return token;
}

std::string Service_Test::upload_level(const std::string& token, const std::string& name) {
    clock.advance_ms(31 * 60 * 1000);
    const Json data = {{"levelName", name},      {"contains1_bounce", 0}, {"contains2_zoom", 0},
                       {"contains3_explode", 0}, {"contains4_float", 0},  {"contains5_warp", 0},
                       {"contains6_sticky", 0},  {"contains7_fade", 0},   {"upload_taps", 12},
                       {"upload_time", 9.5},     {"creator_quality", 3},  {"gamer_ver", 1.0}};
    const auto address = post_json(std::string(request::upload_url), {{"uploadData", data}}, token);
    EXPECT_EQ(address.status, 200) << address.body;
    const auto posted = post_form(address.json().value("uploadUrl", ""), name, level_text());
    EXPECT_EQ(posted.status, 200) << posted.body;
    return posted.json().value("uploadId", "");
}

Json Service_Test::script(const std::string& token, std::string_view code, const Json& attributes) {
    const auto answer = event(token, std::string(code), attributes);
    EXPECT_EQ(answer.status, 200) << code << ": " << answer.body;
    return answer.json()["scriptData"];
}

std::string Service_Test::level_text() const {
    std::ifstream in("fixtures/community/first.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace zuv::server
