#include "engine/net/service_client.h"
#include "engine/widgets/inspection.h"
#include "menu/open_menu_page.h"
#include "online/wrapper/game_service.h"
#include "protocol/events.h"
#include "protocol/requests.h"
#include "state/files/save_files.h"
#include "state/store/account.h"
#include "support/server_process.h"
#include "support/test_game.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <functional>

namespace zuv {
namespace {

namespace request = protocol::request;
using namespace GameServiceManager;

constexpr const char* password = "secret-mira";

/// The game, with a service of its own in another process, as `--server` names it.
class Login : public testing::Test {
protected:
    /// Runs frames until `done`, at most a few seconds of them.
    bool until(const std::function<bool()>& done, int most = 300) {
        for (int frame = 0; frame < most && !done(); ++frame) {
            game.frames();
        }
        return done();
    }

    bool shows(std::string_view words) const {
        const auto texts = inspect_screen().texts;
        return std::ranges::any_of(texts, [&](const auto& shown) { return shown.text == words; });
    }

    /// Registers "Mira" from this device and gives her a password, so that other devices can log in as her.
    void register_mira() {
        start_GameService();
        ASSERT_TRUE(until([] { return deviceLoggedIn; }));
        RegisterNewPlayer("Mira", "Mira", "");
        ASSERT_TRUE(until([] { return playerLoggedIn; }));
        bool set = false;
        send_event(client_node(), protocol::event::set_password,
                   {{"new_password", std::string(password)}, {"change_password", std::int64_t{0}}},
                   [&](const Reply& reply) { set = reply.ok(); });
        ASSERT_TRUE(until([&] { return set; }));
    }

    int devices_at_the_service() const {
        soci::session sql("sqlite3", "db=" + database);
        int devices = 0;
        sql << "SELECT COUNT(*) FROM devices", soci::into(devices);
        return devices;
    }

    TemporaryFolder folder;
    std::string database = (folder.path() / "service.sqlite").string();
    Server_Process server{database};
    TestGame game{{.data_dir = folder.path() / "player", .server = server.address}};
};

TEST_F(Login, APlayerWhoNeverAskedForOnlineContentMakesNoTraffic) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    game.pass_the_first_intro();
    ResetAuthentication();
    game.frames(400);
    EXPECT_EQ(devices_at_the_service(), 0);
    EXPECT_FALSE(DeviceAuthenticatedToOnlineServices);
}

// Registration keeps the accepted name; a later log-in keeps the password that the service accepted, whatever was
// typed meanwhile; and credentials given before the device is logged in are sent once it is.
TEST_F(Login, LogsInByDeviceAndByPasswordAndKeepsTheAcceptedCredentials) {
    ASSERT_NO_FATAL_FAILURE(register_mira());
    EXPECT_EQ(playerName, "Mira");
    EXPECT_EQ(username_public, "Mira");
    EXPECT_TRUE(DoesPlayerHavePlayerAccount());
    EXPECT_TRUE(DeviceAuthenticatedToOnlineServices);
    const std::string mira = player_ID;

    LogPlayerIn_as_this_player("Mira", password);
    MY_ACCOUNT::TEMP_PASSWORD = "typed-later";
    ASSERT_TRUE(until([] { return SaveDataManager::MY_ACCOUNT_PASSWORD == password; }));
    game.frames(10);
    EXPECT_EQ(SaveDataManager::MY_ACCOUNT_PASSWORD, password);

    ResetAuthentication();
    EXPECT_TRUE(playerName.empty());
    EXPECT_TRUE(player_ID.empty());
    EXPECT_FALSE(DoesPlayerHavePlayerAccount());
    LogPlayerIn_as_this_player("Mira", password);
    ASSERT_TRUE(until([] { return playerLoggedIn; }));
    EXPECT_TRUE(deviceLoggedIn);
    EXPECT_EQ(player_ID, mira);
    EXPECT_EQ(playerName, "Mira");
    EXPECT_TRUE(DoesPlayerHavePlayerAccount());

    // After a restart the stored name and password log the same player in.
    playerLoggedIn = false;
    LogPlayerIn();
    ASSERT_TRUE(until([] { return playerLoggedIn; }));
    EXPECT_EQ(player_ID, mira);
}

TEST_F(Login, AWrongPasswordForgetsTheAccountAndTheDeviceLogsInAgain) {
    ASSERT_NO_FATAL_FAILURE(register_mira());
    const std::string mira = player_ID;
    bool told = false;
    std::string errors;
    const Object listener;
    onAuthenticationResponse.connect(listener, [&](bool success, const std::string& response, const ScriptData&) {
        told = !success;
        errors = response;
    });
    LogPlayerIn_as_this_player("Mira", "not-her-password");
    ASSERT_TRUE(until([&] { return told; }));
    EXPECT_NE(errors.find(request::unrecognised), std::string::npos);
    EXPECT_FALSE(playerLoggedIn);
    EXPECT_FALSE(DoesPlayerHavePlayerAccount());
    EXPECT_TRUE(playerName.empty());
    EXPECT_TRUE(username_public.empty());
    EXPECT_TRUE(SaveDataManager::MY_ACCOUNT_PASSWORD.empty());
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION);
    game.frames(20);
    EXPECT_TRUE(shows(Text_Data::SETUP_username_or_password_error));

    ASSERT_TRUE(until([] { return deviceLoggedIn; }));
    EXPECT_FALSE(player_ID.empty());
    EXPECT_NE(player_ID, mira) << "the device's own account, not the forgotten one";
}

// The account page follows the account: a registration made from it shows the next step at once, and once a wrong
// password has forgotten the account, the log-in is offered again, also after a restart.
TEST_F(Login, TheAccountPageFollowsARegistrationAndAForgottenAccount) {
    open_menu_page(game, "options", 2);
    const auto offered = [] {
        std::vector<std::string> buttons;
        for (const std::string step : {"create account", "log in", "choose login", "change password"}) {
            if (inspect_screen().control(step) != nullptr) {
                buttons.push_back(step);
            }
        }
        return buttons;
    };
    const auto rebuild_page = [this] {
        ASSERT_TRUE(game.press("right"));
        game.frames(10);
        ASSERT_TRUE(game.press("left"));
        game.frames(10);
    };
    ASSERT_EQ(offered(), (std::vector<std::string>{"create account", "log in"}));
    ASSERT_NO_FATAL_FAILURE(register_mira());
    game.frames(10);
    EXPECT_EQ(offered(), std::vector<std::string>{"choose login"});

    SaveDataManager::set_my_account_password(password);
    ASSERT_NO_FATAL_FAILURE(rebuild_page());
    ASSERT_EQ(offered(), std::vector<std::string>{"change password"});

    LogPlayerIn_as_this_player("Mira", "not-her-password");
    ASSERT_TRUE(until([] { return !DoesPlayerHavePlayerAccount(); }));
    game.frames(40);
    ASSERT_TRUE(game.press("beside"));
    game.frames(30);
    SAVE_LOAD_BINARY::LOAD_BINARY_LOCAL_FOLDER();
    ASSERT_NO_FATAL_FAILURE(rebuild_page());
    EXPECT_EQ(offered(), (std::vector<std::string>{"create account", "log in"}));
}

TEST_F(Login, ALoginTakenOverOnAnotherDeviceIsToldAndWaitsForARestart) {
    ASSERT_NO_FATAL_FAILURE(register_mira());
    const Attributes other_device = {{std::string(request::device_id), "the-other-device"},
                                     {std::string(request::device_secret), "0123456789abcdef0123456789abcdef"}};
    int answered = 0;
    send_request(client_node(), request::device_authentication, other_device, [&](const Reply&) { ++answered; });
    ASSERT_TRUE(until([&] { return answered == 1; }));
    Attributes takeover = other_device;
    takeover.emplace_back(std::string(request::user_name), "Mira");
    takeover.emplace_back(std::string(request::password), password);
    send_request(client_node(), request::authentication, takeover, [&](const Reply& reply) {
        EXPECT_TRUE(reply.ok()) << reply.errors_text;
        ++answered;
    });
    ASSERT_TRUE(until([&] { return answered == 2; }));
    EXPECT_FALSE(MY_ACCOUNT::LOGGED_OUT_RESTART);

    ASSERT_TRUE(until([] { return MY_ACCOUNT::LOGGED_OUT_RESTART; }, 600));
    game.frames(20);
    EXPECT_TRUE(shows(Text_Data::SETUP_logged_in_on_another_device));
}

} // namespace
} // namespace zuv
