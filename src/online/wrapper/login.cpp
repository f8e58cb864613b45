#include "community/downloads/explore_manager.h"
#include "core/status/open_menu.h"
#include "engine/engine.h"
#include "engine/net/service_client.h"
#include "menu/main_menu.h"
#include "online/account/my_account.h"
#include "online/cloud/cloud_save.h"
#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/account_file.h"
#include "online/wrapper/game_service.h"
#include "online/wrapper/login_answer.h"
#include "online/wrapper/service_started.h"
#include "popups/messages/notifications.h"
#include "protocol/requests.h"
#include "state/files/save_files.h"
#include "state/store/account.h"
#include "state/store/service_keys.h"
#include "state/store/settings.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/info_banner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

// The log lines of the login carry the step and at most the service's errors text: never a name or a password.

namespace zuv::GameServiceManager {

namespace request = protocol::request;
using POP_UP_generic::Message;

namespace {

struct Credentials {
    std::string user_name;
    std::string password;
};

/// Given before the device was logged in; sent once it is.
std::optional<Credentials> waiting_credentials;

/// A device login whose answer has not come. Each login of the device ends the one before it at the service, so a
/// second one asked for meanwhile (a first connection asks from its check and from the service's first answer) waits
/// for that answer instead: what the first answer starts goes out with a token that still holds.
bool device_login_under_way = false;

void login_line(std::string_view step, std::string_view errors = {}) {
    spdlog::info("login_info {}{}", step, errors);
}

void tell(const OnNetworkResponse& subscribers, const Reply& reply) {
    subscribers(reply.ok(), reply.errors_text, reply.errors);
}

void update_authenticated() {
    DeviceAuthenticatedToOnlineServices = deviceLoggedIn || playerLoggedIn;
}

void hide_info_banner() {
    if (INFO* banner = INFO::find()) {
        banner->hide_info();
    }
}

/// What every login of either kind does once.
void create_community_manager_once() {
    static bool explore_manager_loaded = false;
    if (!std::exchange(explore_manager_loaded, true)) {
        Explore_Manager::create_once();
    }
}

Attributes device_fields() {
    return {{std::string(request::device_id), SaveDataManager::MY_DEVICE_ID},
            {std::string(request::device_secret), SaveDataManager::MY_DEVICE_SECRET}};
}

/// The account page, when it is open, shows the account's next step as it now stands.
void refresh_account_page() {
    if (Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::options) {
        if (Main_menu* menu = Main_menu::find()) {
            menu->refresh_this_paddle(0, false);
        }
    }
}

/// User names are one account whatever the case of their ASCII letters, as the service compares them.
bool same_user_name(std::string_view one, std::string_view other) {
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    };
    return std::ranges::equal(one, other, {}, lower, lower);
}

void player_logged_in(const Login& login, const Credentials& accepted) {
    // Another account than the last one on this device starts from no cloud state of its own: the last one's count
    // must not stand for it.
    if (const auto last = account_file::user_name(); last && !same_user_name(*last, accepted.user_name)) {
        CLOUD_SAVE::forget_account();
    }
    playerName = login.display_name;
    player_ID = login.user_id;
    playerLoggedIn = true;
    update_authenticated();
    service_client().set_token(login.token);
    hide_info_banner();
    // The name and password of the request that the service accepted, not of whatever was typed since.
    if (account_file::user_name() != accepted.user_name) {
        account_file::store(accepted.user_name);
    }
    username_public = accepted.user_name;
    SaveDataManager::set_my_account_password(accepted.password);
}

void OnAuthenticationResponse(const Reply& answer, const Credentials& sent) {
    const std::optional<Login> login = login_of(answer);
    if (!login) {
        const Reply reply = as_failure(answer);
        login_line("-- 5 -- PLAYER NOT AUTHENTICATED : ", reply.errors_text);
        if (reply.says(request::unrecognised)) {
            POP_UP_generic::notifications("!", Text_Data::SETUP_username_or_password_error, Message::login_failed, 0);
            MY_ACCOUNT::CLEAR_ALL_ACCOUNT_INFO_IF_LOGIN_ERROR();
            MY_ACCOUNT::increase_incorrect_login_count();
            // The page must not go on offering a step of the account that is now forgotten.
            refresh_account_page();
        }
        if (reply.says(request::locked)) {
            POP_UP_generic::notifications("!", Text_Data::SETUP_too_many_incorrect_tries, Message::login_failed, 1);
        }
        NetworkPrompt::DismissScreen();
        tell(onAuthenticationResponse, reply);
        return;
    }
    login_line("-- 4-- PLAYER AUTHENTICATED");
    const bool same_account_again = std::exchange(reconnected_account, {}) == login->user_id && !login->user_id.empty();
    player_logged_in(*login, sent);
    // A player who logged in from the account page has gone online, and the next launch logs in by itself; it also
    // takes up a restore that this launch could not finish.
    if (SaveDataManager::previously_connected_to_GS == FirstConnection::never_asked) {
        SaveDataManager::previously_connected_to_GS = FirstConnection::completed;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
    }
    create_community_manager_once();
    // The same account back after a failed operation's reconnect keeps the check under way, unless a step of the cloud
    // save was what failed.
    if (!same_account_again || CLOUD_SAVE::check_again_after_failure()) {
        CLOUD_SAVE::check_if_last_upload_was_on_this_device();
    }
    refresh_account_page();
    if (SaveDataManager::STEAM_VERSION && Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::title) {
        POP_UP_generic::close_pop_up();
    }
    tell(onAuthenticationResponse, answer);
}

void AuthenticatePlayerRequest(const std::string& user_name, const std::string& password) {
    login_line("-- 3 -- AUTHENTICATE REGISTERED PLAYER");
    username_private = user_name;
    MY_ACCOUNT::TEMP_PASSWORD = password;
    Attributes fields = device_fields();
    fields.emplace_back(std::string(request::user_name), user_name);
    fields.emplace_back(std::string(request::password), password);
    send_request(
        client_node(), request::authentication, fields,
        [sent = Credentials{user_name, password}](const Reply& answer) { OnAuthenticationResponse(answer, sent); });
}

void OnDeviceAuthenticationResponse(const Reply& answer) {
    device_login_under_way = false;
    login_line("-- 7 -- CHECK DEVICE AUTHENTICATED");
    const std::optional<Login> login = login_of(answer);
    if (!login) {
        const Reply reply = as_failure(answer);
        login_line("-- 7B -- DEVICE NOT AUTHENTICATED : ", reply.errors_text);
        tell(onAuthenticationResponse, reply);
        return;
    }
    login_line("-- 7A -- DEVICE AUTHENTICATED");
    // A device answer that comes while a named player is logged in must not mix the device's account into hers.
    if (!playerLoggedIn) {
        player_ID = login->user_id;
        service_client().set_token(login->token);
    }
    create_community_manager_once();
    deviceLoggedIn = true;
    update_authenticated();
    hide_info_banner();
    tell(onAuthenticationResponse, answer);
    if (std::optional<Credentials> waiting = std::exchange(waiting_credentials, std::nullopt)) {
        AuthenticatePlayerRequest(waiting->user_name, waiting->password);
    }
}

void OnDeviceAuthenticationRequest() {
    if (std::exchange(device_login_under_way, true)) {
        login_line("-- 2 -- DEVICE AUTHENTIFICATION UNDER WAY");
        return;
    }
    login_line("-- 2 -- DEVICE AUTHENTIFICATION REQUEST");
    send_request(client_node(), request::device_authentication, device_fields(), OnDeviceAuthenticationResponse);
}

void OnRegistrationResponse(const Reply& answer, const Credentials& sent) {
    const std::optional<Login> login = login_of(answer);
    if (!login) {
        const Reply reply = as_failure(answer);
        login_line("Player Not Authenticated: ", reply.errors_text);
        tell(onRegistrationResponse, reply);
        return;
    }
    player_logged_in(*login, sent);
    refresh_account_page();
    tell(onRegistrationResponse, answer);
}

} // namespace

void LogPlayerIn() {
    login_line("-- 1 -- LOGIN PLAYER");
    if (std::optional<std::string> user_name = account_file::user_name()) {
        login_line("-- 1A -- DISPLAY NAME OR USERNAME EXIST");
        AuthenticatePlayerRequest(*user_name, SaveDataManager::MY_ACCOUNT_PASSWORD);
        return;
    }
    login_line("-- 1B -- DISPLAY NAME OR USERNAME DO NOT EXIST");
    OnDeviceAuthenticationRequest();
}

void LogPlayerIn_as_this_player(const std::string& user_name, const std::string& password) {
    // A log-in from the account page can be the first step online: it starts the client as a first connection
    // does, so that the takeover and upload messages are heard and the next launch logs in by itself.
    if (SaveDataManager::previously_connected_to_GS == FirstConnection::never_asked) {
        SaveDataManager::previously_connected_to_GS = FirstConnection::asked;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
        start_GameService();
    }
    // The password request carries the device's id and secret itself: a device known to the service in either way
    // needs no device login first.
    if (DeviceAuthenticatedToOnlineServices) {
        AuthenticatePlayerRequest(user_name, password);
        return;
    }
    waiting_credentials = Credentials{user_name, password};
    OnDeviceAuthenticationRequest();
}

void RegisterNewPlayer(const std::string& display_name, const std::string& user_name, const std::string& password) {
    const Attributes fields = {{std::string(request::display_name), display_name},
                               {std::string(request::user_name), user_name},
                               {std::string(request::password), password}};
    send_request(
        client_node(), request::registration, fields,
        [sent = Credentials{user_name, password}](const Reply& answer) { OnRegistrationResponse(answer, sent); });
}

void ResetAuthentication() {
    service_client().disconnect();
    account_file::forget();
    playerLoggedIn = false;
    deviceLoggedIn = false;
    update_authenticated();
    // Nothing of the forgotten account may reach the next one.
    playerName.clear();
    player_ID.clear();
    username_public.clear();
    username_private.clear();
    MY_ACCOUNT::TEMP_PASSWORD.clear();
    waiting_credentials.reset();
    device_login_under_way = false;
    reconnected_account.clear();
    SaveDataManager::set_my_account_password("");
    // Otherwise a device whose password was changed elsewhere would keep offering only a password change, which its
    // empty password can never pass, and never the log-in again.
    SaveDataManager::forget_my_account_state();
    CLOUD_SAVE::forget_account();
    if (service_started) {
        // Its availability then logs the device's own account in again.
        service_client().connect();
    }
}

bool DoesPlayerHavePlayerAccount() {
    return account_file::user_name().has_value();
}

std::filesystem::path PlayerSaveDirectory() {
    return platform().data_folder() / SaveDataManager::per_service_file("playerName.txt");
}

} // namespace zuv::GameServiceManager
