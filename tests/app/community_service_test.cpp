/*
 * Drives the game's service client against real services on this machine and checks what comes
 * back over HTTP. A request goes out through the client, and its answer reaches the callback while
 * the test engine or test game runs its frames, so checks on an answer come after frames(). One
 * test lets the game start its own service. The ServiceClientTest cases share a fixture that runs
 * a service on a temporary database and points the client at it. The client is reached through a
 * global accessor, so the token, address and handlers set on it carry from one step to the next.
 */
#include "engine/net/service_client.h"
#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/service.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <optional>
#include <thread>

namespace zuv {
namespace {

using nlohmann::json;

// Both devices present the same value, so the device id alone tells them apart.
constexpr const char* secret = "0123456789abcdef0123456789abcdef";

json device(const std::string& id) {
    return {{"deviceId", id}, {"deviceSecret", secret}};
}

/// Sends one request and runs the frame that brings its answer.
template <typename Player>
ServiceAnswer ask(Player& player, const Object& owner, const std::string& path, const json& body) {
    // The callback writes to this local by reference, so the answer has to arrive during frames()
    // below, before the function returns.
    std::optional<ServiceAnswer> answer;
    service_client().request(owner, path, body, [&](const ServiceAnswer& given) { answer = given; });
    player.frames();
    EXPECT_TRUE(answer.has_value()) << path;
    // A failed EXPECT does not leave the function. Without an answer the caller gets a default one
    // to check, instead of a read from an empty optional.
    return answer.value_or(ServiceAnswer{});
}

TEST(CommunityService, WithoutAServerTheGameStartsItsOwnAtTheFirstRequestOnItsClock) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    const Object owner;
    const auto database = folder.path() / "community.sqlite";
    EXPECT_TRUE(service_client().embedded());
    EXPECT_TRUE(service_client().reachable());
    // The client already counts as reachable here, although no database exists: being embedded is
    // enough, and the first request does the starting.
    EXPECT_FALSE(std::filesystem::exists(database)) << "started before anything asked";

    const auto answer = ask(game, owner, std::string(protocol::request::device_authentication), device("device-one"));
    ASSERT_TRUE(answer.ok()) << answer.status << answer.error << answer.body.dump();
    EXPECT_FALSE(answer.body.value("authToken", "").empty());
    EXPECT_TRUE(answer.body.value("newPlayer", false));

    // This must stop the test on failure: SQLite creates a missing file when it is opened, so the
    // queries below would run against an empty database.
    ASSERT_TRUE(std::filesystem::exists(database));
    soci::session sql("sqlite3", "db=" + database.string());
    int levels = 0;
    std::int64_t created = 0;
    // The join counts a level only if its creator is the player of that name, so levels without an
    // owner or with another one would leave the count short of 24.
    sql << "SELECT COUNT(*) FROM levels JOIN players ON players.id = levels.creator_id "
           "WHERE players.display_name = 'Zuv'",
        soci::into(levels);
    sql << "SELECT created FROM players WHERE display_name = 'Zuv'", soci::into(created);
    EXPECT_EQ(levels, 24);
    // The headless platform's calendar is not the machine's, so only the game's clock gives this time.
    const auto game_now = std::chrono::duration_cast<std::chrono::milliseconds>(platform().now().time_since_epoch());
    // Both times are in milliseconds, so the allowed gap is one minute.
    EXPECT_NEAR(static_cast<double>(created), static_cast<double>(game_now.count()), 60'000.0);
}

/// A service of its own on a loopback port, as `--server` would name it.
class ServiceClientTest : public testing::Test {
protected:
    // The body runs once all members exist, so the test engine is up before the client is given
    // its address. The slash added here is the kind that normal_service_address() drops; the last
    // test gives the address without one.
    ServiceClientTest() {
        server::Service_Options options;
        options.database = (folder.path() / "service.sqlite").string();
        options.community_levels = "fixtures/community";
        running.emplace(options, server::Http_Options{}, clock);
        service_client().use_address(running->address() + "/");
    }

    // Members are destroyed in reverse order: the engine first, then the service, its clock, and
    // last the folder that holds the service's database.
    TemporaryFolder folder;
    server::Manual_Clock clock{1'800'000'000'000};
    // Optional so that the constructor can start it once the options are filled in, and a test can
    // stop it midway with reset().
    std::optional<server::Running_Service> running;
    TestEngine test;
};

TEST_F(ServiceClientTest, SendsTheTokenAndHandsEachPushedMessageOverOnce) {
    const auto first =
        ask(test, test.scene, std::string(protocol::request::device_authentication), device("device-one"));
    ASSERT_TRUE(first.ok()) << first.body.dump();
    // The device's token goes with the registration, which answers with a token of its own. That
    // second one is kept, as it is the login that gets ended below.
    service_client().set_token(first.body["authToken"]);
    const auto registered = ask(test, test.scene, std::string(protocol::request::registration),
                                {{"displayName", "Mira"}, {"userName", "mira"}, {"password", ""}});
    ASSERT_TRUE(registered.ok()) << registered.body.dump();
    const std::string token = registered.body["authToken"];
    service_client().set_token(token);
    const json password = {{"eventKey", std::string(protocol::event::set_password)},
                           {"attributes", {{"new_password", "secret-mira"}, {"change_password", 0}}}};
    // The login from the second device uses this password, so the test stops here if it was not
    // accepted.
    ASSERT_TRUE(ask(test, test.scene, std::string(protocol::request::log_event), password).ok());

    // Another device logs in as the same player, which ends the first login and tells it so.
    service_client().set_token("");
    ASSERT_TRUE(
        ask(test, test.scene, std::string(protocol::request::device_authentication), device("device-two")).ok());
    // The login names the device as well as the player, so the service can tell that the player
    // has moved to another one.
    json login = device("device-two");
    login["userName"] = "mira";
    login["password"] = "secret-mira";
    ASSERT_TRUE(ask(test, test.scene, std::string(protocol::request::authentication), login).ok());

    // Back to the first device's token. Its login has ended, yet the message saying so can still
    // be fetched with it.
    service_client().set_token(token);
    std::vector<std::string> kinds;
    // The first round brings the message and the second must bring nothing; a message handed over
    // twice would make the list two entries long.
    for (int round = 0; round < 2; ++round) {
        service_client().fetch_messages(test.scene, [&](const json& message) { kinds.push_back(message["kind"]); });
        test.frames();
    }
    EXPECT_EQ(kinds, std::vector<std::string>{"SessionTerminatedMessage"});
    EXPECT_GT(service_client().last_message(), 0);

    // Any other request with the ended token is refused, and the error tells the reason apart from
    // a plain bad login.
    const auto refused = ask(test, test.scene, std::string(protocol::request::log_event), {{"eventKey", "x"}});
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.body["errors"]["authentication"], "SESSION_TERMINATED");
}

TEST_F(ServiceClientTest, AnnouncesAvailabilityAndHandsPushedMessagesOverByItself) {
    std::vector<bool> told;
    // Both handlers are connected before connect(), so the first announcement is not missed.
    service_client().availability.connect(test.scene, [&](bool available) { told.push_back(available); });
    std::vector<std::string> kinds;
    service_client().messages.connect(test.scene, [&](const std::string& kind, const json&) { kinds.push_back(kind); });
    service_client().connect();
    test.frames();
    EXPECT_EQ(told, std::vector<bool>{true});

    // The player logs in on a second device, which the first one hears of without asking.
    const auto first =
        ask(test, test.scene, std::string(protocol::request::device_authentication), device("device-one"));
    service_client().set_token(first.body["authToken"]);
    const auto registered = ask(test, test.scene, std::string(protocol::request::registration),
                                {{"displayName", "Mira"}, {"userName", "mira"}, {"password", ""}});
    const std::string token = registered.body["authToken"];
    service_client().set_token(token);
    ASSERT_TRUE(ask(test, test.scene, std::string(protocol::request::log_event),
                    {{"eventKey", std::string(protocol::event::set_password)},
                     {"attributes", {{"new_password", "secret-mira"}, {"change_password", 0}}}})
                    .ok());
    service_client().set_token("");
    ask(test, test.scene, std::string(protocol::request::device_authentication), device("device-two"));
    json login = device("device-two");
    login["userName"] = "mira";
    login["password"] = "secret-mira";
    ASSERT_TRUE(ask(test, test.scene, std::string(protocol::request::authentication), login).ok());
    service_client().set_token(token);
    // Two message intervals at 60 frames a second, and two frames over. An interval of 5 seconds,
    // for example, would give 2 * 5 * 60 + 2 = 602 frames. Nothing here calls fetch_messages(), so
    // the client has to ask by itself.
    test.frames(static_cast<int>(2 * ServiceClient::message_seconds * 60) + 2);
    EXPECT_EQ(kinds, std::vector<std::string>{"SessionTerminatedMessage"});

    // The service goes away: the next transfer finds the way missing and says so once.
    running.reset();
    // Both requests fail, but only the change is announced: the list grows by one false, not two.
    // ask() also checks that a failed transfer still calls back.
    ask(test, test.scene, "/v1/event", json::object());
    ask(test, test.scene, "/v1/event", json::object());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    service_client().disconnect();
}

TEST_F(ServiceClientTest, StartsTheGamesOwnServiceOffTheMainThread) {
    const std::string address = running->address();
    std::thread::id started_on;
    // Stands in for the game's own start-up: it notes its thread and returns the address of the
    // fixture's service, so no second one is started.
    service_client().use_embedded([&started_on, address] {
        started_on = std::this_thread::get_id();
        return address;
    });
    std::optional<ServiceAnswer> answer;
    service_client().request(test.scene, std::string(protocol::request::device_authentication), device("device-one"),
                             [&](const ServiceAnswer& given) { answer = given; });
    test.frames();
    // The answer can come only after the start function has returned an address, so started_on is
    // written by the time it is read below.
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->ok()) << answer->body.dump();
    // A default id belongs to no thread, so this shows that the start function ran at all; without
    // it the next check would pass for nothing.
    EXPECT_NE(started_on, std::thread::id());
    EXPECT_NE(started_on, std::this_thread::get_id());
}

TEST(ServiceAddress, IsWrittenOneWay) {
    struct Case {
        const char* given;
        const char* normal;
    };
    // Scheme and host turn to lower case and trailing slashes go, be it one or two. Port, path and
    // user name stay as written: LOCALHOST becomes localhost, while Zuv and Mira keep their
    // capitals.
    for (const auto& [given, normal] : {Case{"https://community.example/", "https://community.example"},
                                        Case{"HTTPS://Community.Example:8750//", "https://community.example:8750"},
                                        Case{"https://x.example/Zuv/", "https://x.example/Zuv"},
                                        Case{"http://Mira@LOCALHOST:1/", "http://Mira@localhost:1"}}) {
        EXPECT_EQ(normal_service_address(given), normal) << given;
    }
}

TEST_F(ServiceClientTest, RefusesPlainHttpBeyondThisMachineAndSaysWhenTheWayIsMissing) {
    struct Case {
        const char* address;
        bool sent;
    };
    // Kept as text because the service is gone by the time the last address is built.
    const std::string port = std::to_string(running->port());
    // A loopback host does not help a scheme other than HTTP, and text that merely looks like
    // loopback does not count: in the fourth the digits begin a longer name, and in the fifth they
    // stand before the last @, so they belong to the user part.
    const std::vector<Case> cases = {
        {"http://example.invalid", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"http://127.0.0.1.example.invalid", false},
        {"http://user@127.0.0.1@example.invalid", false},
    };
    for (const auto& [address, sent] : cases) {
        service_client().use_address(address);
        EXPECT_FALSE(service_client().reachable()) << address;
        const auto answer = ask(test, test.scene, "/health", json::object());
        // Status 0 means that no HTTP answer came; the error text carries the reason.
        EXPECT_EQ(answer.status, 0) << address;
        EXPECT_FALSE(answer.error.empty()) << address;
        // Level files go to the addresses that the service gives, under the same rule.
        std::vector<HttpAnswer> files;
        const std::string file_address = std::string(address) + "/v1/files/level/0123";
        service_client().get_file(test.scene, file_address, [&](const HttpAnswer& got) { files.push_back(got); });
        service_client().post_file(test.scene, file_address, {{"title", "x"}}, {"file", "x.txt", "3,0,12"},
                                   [&](const HttpAnswer& got) { files.push_back(got); });
        test.frames();
        // A refused transfer still calls back, once each for the download and the upload. The loop
        // below would pass on an empty list, so the count is checked first.
        ASSERT_EQ(files.size(), 2U) << address;
        for (const HttpAnswer& file : files) {
            EXPECT_EQ(file.status, 0) << address;
            EXPECT_FALSE(file.error.empty()) << address;
        }
    }
    for (const std::string host : {"127.0.0.1", "localhost", "LOCALHOST"}) {
        service_client().use_address("http://" + host + ":" + port);
        EXPECT_TRUE(service_client().reachable()) << host;
        // GET /health is the only path the service answers without a body; a POST to it is an unknown path.
        EXPECT_EQ(ask(test, test.scene, "/health", json::object()).status, 404) << host;
        std::optional<HttpAnswer> file;
        // Here 404 is the good outcome: the request reached the service, which has no such file,
        // whereas a refused address would give 0.
        service_client().get_file(test.scene, "http://" + host + ":" + port + "/v1/files/level/0123",
                                  [&](const HttpAnswer& got) { file = got; });
        test.frames();
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->status, 404) << host;
    }
    // IPv6 has a single loopback address, so its neighbour is refused; in IPv4 the whole block
    // starting with 127 counts, and 128 lies just past it.
    EXPECT_TRUE(loopback_address("http://[::1]:80/"));
    EXPECT_FALSE(loopback_address("http://[::2]:80/"));
    EXPECT_FALSE(loopback_address("http://128.0.0.1/"));

    running.reset();
    service_client().use_address("http://127.0.0.1:" + port);
    const auto gone = ask(test, test.scene, "/health", json::object());
    EXPECT_FALSE(gone.error.empty());
    // The address itself is allowed, as the loop above showed; it is the failed transfer that
    // makes the client unreachable.
    EXPECT_FALSE(service_client().reachable());
}

} // namespace
} // namespace zuv
