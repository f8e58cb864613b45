#include "core/status/open_menu.h"
#include "engine/input/key.h"
#include "engine/net/service_client.h"
#include "engine/storage/files.h"
#include "engine/widgets/inspection.h"
#include "menu/open_menu_page.h"
#include "online/cloud/cloud_chain.h"
#include "online/cloud/cloud_save.h"
#include "online/dispatcher/operation.h"
#include "online/wrapper/game_service.h"
#include "online/wrapper/service_started.h"
#include "popups/purchases/purchase_execution.h"
#include "protocol/events.h"
#include "protocol/requests.h"
#include "state/files/save_files.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/settings.h"
#include "support/server_process.h"
#include "support/test_game.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zuv {
namespace {

namespace request = protocol::request;
using namespace GameServiceManager;

constexpr const char* password = "secret-mira";

/// The game, with a service of its own in another process, as `--server` names it.
class Login : public testing::Test {
protected:
    /// The login's state lives as long as the process, and an earlier test's must not reach this one.
    Login() {
        service_started = false;
        ResetAuthentication();
        MY_ACCOUNT::LOGGED_OUT_RESTART = false;
        SaveDataManager::previously_connected_to_GS = FirstConnection::never_asked;
    }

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

    /// Registers an account with a password from another device, leaving this one as it was, and gives its id.
    std::string account_made_elsewhere(const std::string& name, const std::string& device) {
        const Attributes other_device = {{std::string(request::device_id), device},
                                         {std::string(request::device_secret), "0123456789abcdef0123456789abcdef"}};
        std::optional<Reply> answer;
        const auto answered = [&](const Reply& reply) { answer = reply; };
        send_request(client_node(), request::device_authentication, other_device, answered);
        EXPECT_TRUE(until([&] { return answer.has_value(); }));
        service_client().set_token(answer->data.text(request::auth_token).value_or(""));
        answer.reset();
        send_request(client_node(), request::registration,
                     {{std::string(request::display_name), name},
                      {std::string(request::user_name), name},
                      {std::string(request::password), std::string()}},
                     answered);
        EXPECT_TRUE(until([&] { return answer.has_value(); }));
        const std::string id = answer->data.text(request::user_id).value_or("");
        service_client().set_token(answer->data.text(request::auth_token).value_or(""));
        answer.reset();
        send_event(client_node(), protocol::event::set_password,
                   {{"new_password", std::string(password)}, {"change_password", std::int64_t{0}}}, answered);
        EXPECT_TRUE(until([&] { return answer.has_value(); }));
        EXPECT_TRUE(answer->ok()) << answer->errors_text;
        service_client().disconnect();
        return id;
    }

    /// Logs in as this account from the other device, as a takeover does.
    void log_in_elsewhere(const std::string& name, const std::string& device) {
        Attributes takeover = {{std::string(request::device_id), device},
                               {std::string(request::device_secret), "0123456789abcdef0123456789abcdef"},
                               {std::string(request::user_name), name},
                               {std::string(request::password), std::string(password)}};
        bool answered = false;
        send_request(client_node(), request::authentication, takeover, [&](const Reply& reply) {
            EXPECT_TRUE(reply.ok()) << reply.errors_text;
            answered = true;
        });
        ASSERT_TRUE(until([&] { return answered; }));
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

// A first connection asks for a login from its check and from the service's first answer at once. One device login
// goes out, so that what its answer starts is not refused for a token that a second login ended.
TEST_F(Login, LoginsAskedForTogetherSendOneDeviceLoginWhoseTokenHolds) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    start_GameService();
    LogPlayerIn();
    bool sent = false;
    std::optional<Reply> started;
    const Object listener;
    onAuthenticationResponse.connect(listener, [&](bool, const std::string&, const ScriptData&) {
        if (!std::exchange(sent, true)) {
            send_event(client_node(), protocol::event::remote_settings, {},
                       [&](const Reply& reply) { started = reply; });
        }
    });
    ASSERT_TRUE(until([&] { return started.has_value(); }));
    EXPECT_TRUE(started->ok()) << started->errors_text;
    game.frames(60);
    EXPECT_TRUE(deviceLoggedIn);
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
    EXPECT_EQ(offered(), (std::vector<std::string>{"create account", "log in"})) << "at once";
    SAVE_LOAD_BINARY::LOAD_BINARY_LOCAL_FOLDER();
    ASSERT_NO_FATAL_FAILURE(rebuild_page());
    EXPECT_EQ(offered(), (std::vector<std::string>{"create account", "log in"}));
}

// A log-in from the account page of a player who never went online starts the client as a first connection does:
// the next launch logs in by itself, and a takeover elsewhere is told. The device's own logins that the start sends
// meanwhile never take her id or token.
TEST_F(Login, ALogInAsThePlayersFirstStepOnlineStartsTheClient) {
    const std::string nico = account_made_elsewhere("Nico", "nicos-phone");
    ASSERT_FALSE(service_started);
    LogPlayerIn_as_this_player("Nico", password);
    EXPECT_TRUE(service_started);
    EXPECT_NE(SaveDataManager::previously_connected_to_GS, FirstConnection::never_asked);
    ASSERT_TRUE(until([] { return playerLoggedIn; }));
    game.frames(60);
    EXPECT_EQ(player_ID, nico);
    EXPECT_EQ(playerName, "Nico");
    EXPECT_EQ(SaveDataManager::previously_connected_to_GS, FirstConnection::completed);
    SaveDataManager::previously_connected_to_GS = FirstConnection::never_asked;
    SAVE_LOAD_BINARY::LOAD_BINARY_LOCAL_FOLDER();
    EXPECT_EQ(SaveDataManager::previously_connected_to_GS, FirstConnection::completed) << "kept for the next launch";

    log_in_elsewhere("Nico", "nicos-phone");
    ASSERT_TRUE(until([] { return MY_ACCOUNT::LOGGED_OUT_RESTART; }, 600)) << "heard with her own token";
}

// Logged in by password alone, as after a restart, a log-in as another account sends its credentials at once: no
// device login comes between to lend her the device's id.
TEST_F(Login, ALogInAsAnotherAccountGoesStraightToItsPassword) {
    ASSERT_NO_FATAL_FAILURE(register_mira());
    const std::string nico = account_made_elsewhere("Nico", "nicos-phone");
    deviceLoggedIn = false;
    std::vector<std::string> ids_seen;
    const Object listener;
    onAuthenticationResponse.connect(
        listener, [&](bool, const std::string&, const ScriptData&) { ids_seen.push_back(player_ID); });
    LogPlayerIn_as_this_player("Nico", password);
    ASSERT_TRUE(until([&] { return !ids_seen.empty(); }));
    game.frames(30);
    EXPECT_EQ(ids_seen, std::vector<std::string>{nico});
    EXPECT_FALSE(deviceLoggedIn);
    EXPECT_EQ(playerName, "Nico");
}

// The reconnect after a failed operation logs the same player in again but keeps her cloud check, which a restore
// may be running. When a step of the cloud save itself is what failed, that login checks once more, so that what the
// step carried still goes up in this run; a second such failure waits for the next launch. A login that follows no
// such reconnect checks again.
TEST_F(Login, AReconnectAfterAFailureChecksAgainOnlyForAFailedCloudStep) {
    ASSERT_NO_FATAL_FAILURE(register_mira());
    LogPlayerIn_as_this_player("Mira", password);
    ASSERT_TRUE(until([] { return CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE; }));
    game.frames(120);
    std::vector<bool> checks_complete_at_login;
    const Object listener;
    onAuthenticationResponse.connect(listener, [&](bool success, const std::string&, const ScriptData&) {
        if (success && playerLoggedIn) {
            checks_complete_at_login.push_back(CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE);
        }
    });
    // Whether the checks stood complete at the login that the failure's reconnect brought.
    const auto complete_after_failing = [&](NETWORK_OPERATIONS type, bool cloud_step) {
        checks_complete_at_login.clear();
        if (cloud_step) {
            CLOUD_SAVE::step_failed();
        }
        auto operation = std::make_shared<NetworkPrompt::Operation>();
        operation->type = type;
        NetworkPrompt::failed(operation);
        EXPECT_TRUE(until([&] { return !checks_complete_at_login.empty(); }));
        const bool complete = !checks_complete_at_login.empty() && checks_complete_at_login.front();
        EXPECT_TRUE(until([] { return CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE; }));
        return complete;
    };
    EXPECT_TRUE(complete_after_failing(NETWORK_OPERATIONS::DOWNLOAD_ALL_LEVELS, false))
        << "the check went on untouched";
    EXPECT_FALSE(complete_after_failing(NETWORK_OPERATIONS::UPLOAD_CLOUD_SAVE_DATA_OFFLINE, true)) << "checked again";
    EXPECT_TRUE(complete_after_failing(NETWORK_OPERATIONS::UPLOAD_CLOUD_SAVE_DATA_OFFLINE, true)) << "only once";

    checks_complete_at_login.clear();
    LogPlayerIn();
    ASSERT_TRUE(until([&] { return !checks_complete_at_login.empty(); }));
    EXPECT_FALSE(checks_complete_at_login.front()) << "a fresh login checks again";
}

// Another account than the last one on this device does not take over its count of cloud uploads.
TEST_F(Login, AnotherAccountStartsFromNoCloudCountOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(register_mira());
    LogPlayerIn_as_this_player("Mira", password);
    ASSERT_TRUE(until([] { return CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE; }));
    SaveDataManager::set_increment_last_cloud_save_uploaded(40);
    account_made_elsewhere("Nico", "nicos-phone");
    std::optional<int> count_at_login;
    const Object listener;
    onAuthenticationResponse.connect(listener, [&](bool success, const std::string&, const ScriptData&) {
        if (success && playerName == "Nico") {
            count_at_login = SaveDataManager::CLOUD_SAVE_increment_of_last_upload_local;
        }
    });
    LogPlayerIn_as_this_player("Nico", password);
    ASSERT_TRUE(until([&] { return count_at_login.has_value(); }, 600));
    EXPECT_EQ(count_at_login, 0) << "the check that follows compares Nico's own count";
}

// A damaged account file names no account: it goes, and the device logs in as itself.
TEST_F(Login, AnUnreadableAccountFileCountsAsAbsentAndGoes) {
    ASSERT_FALSE(replace_file(PlayerSaveDirectory(), "not enciphered at all"));
    EXPECT_FALSE(DoesPlayerHavePlayerAccount());
    EXPECT_FALSE(std::filesystem::exists(PlayerSaveDirectory()));
    ASSERT_FALSE(replace_file(PlayerSaveDirectory(), "not enciphered at all"));
    LogPlayerIn();
    ASSERT_TRUE(until([] { return deviceLoggedIn; }));
    EXPECT_FALSE(playerLoggedIn);
    EXPECT_FALSE(std::filesystem::exists(PlayerSaveDirectory()));
}

// Until the restart, neither the back key, nor the down arrow that stands for it, nor the way to the shop takes the
// player past the notice.
TEST_F(Login, ALoginTakenOverOnAnotherDeviceIsToldAndWaitsForARestart) {
    game.pass_the_first_intro();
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

    for (const Key key : {Key::escape, Key::down}) {
        game.key(key);
        game.frames(60);
        EXPECT_TRUE(shows(Text_Data::SETUP_logged_in_on_another_device)) << static_cast<int>(key);
    }
    SaveDataManager::STEAM_VERSION = false;
    POP_UP_generic::go_to_store_from_anywhere();
    game.frames(60);
    EXPECT_TRUE(shows(Text_Data::SETUP_logged_in_on_another_device));
    EXPECT_NE(Create_Main_Menu::index_to_rotate_to, 2) << "the wheel stays off the shop";
    SaveDataManager::STEAM_VERSION = true;
}

} // namespace
} // namespace zuv
