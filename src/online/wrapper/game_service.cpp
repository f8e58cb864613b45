#include "online/wrapper/game_service.h"

#include "core/status/open_menu.h"
#include "engine/net/service_client.h"
#include "music/menu/menu_sounds.h"
#include "online/actions/following.h"
#include "online/dispatcher/network_prompt.h"
#include "online/files/maker_result.h"
#include "online/wrapper/account_file.h"
#include "online/wrapper/service_started.h"
#include "popups/messages/notifications.h"
#include "protocol/requests.h"
#include "state/store/account.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::GameServiceManager {

namespace {

namespace request = protocol::request;

void GsServiceHandler(bool available) {
    if (available) {
        LogPlayerIn();
    } else {
        spdlog::error("gs service connection lost");
    }
}

void session_terminated_message_handler() {
    POP_UP_generic::notifications("!", Text_Data::SETUP_logged_in_on_another_device,
                                  POP_UP_generic::Message::logged_in_elsewhere, 0);
    MY_ACCOUNT::LOGGED_OUT_RESTART = true;
}

void on_pushed_message(const std::string& kind, const nlohmann::json& data) {
    if (kind == request::session_terminated_message) {
        session_terminated_message_handler();
    } else if (kind == request::upload_complete_message) {
        GetUploadMessage(ScriptData::of(data));
    }
}

/// The success action of the login that a first connection starts; what follows is the caller's.
void first_login() {
    spdlog::info("first login complete");
}

/// Opens the pages of a title wedge, as the player asked.
void open_asked_menu(int transition) {
    // The wedge opens on its first press, before the title wheel has come to rest on it: its wheel's pop-ups go by
    // the wedge the player chose.
    Rotate_main_menus::current_main_menu_index = Create_Main_Menu::index_to_rotate_to;
    if (Transition_Manager* transitions = Transition_Manager::find()) {
        transitions->transition_started(transition);
    }
    if (AUDIO_UI_play_controller* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_submenu_drone_sound_sound(2, true);
    }
}

} // namespace

void start_GameService() {
    if (std::exchange(service_started, true)) {
        return;
    }
    const Object& owner = client_node();
    service_client().messages.connect(owner, on_pushed_message);
    service_client().availability.connect(owner, GsServiceHandler);
    if (SaveDataManager::previously_connected_to_GS == FirstConnection::asked) {
        NetworkPrompt::check_connection_first_time();
    }
    copy_following_data();
    if (std::optional<std::string> user_name = account_file::user_name()) {
        username_public = std::move(*user_name);
    }
    service_client().connect();
}

void start_if_asked_before() {
    if (SaveDataManager::previously_connected_to_GS != FirstConnection::never_asked) {
        start_GameService();
    }
}

void login_first_time() {
    if (!playerLoggedIn) {
        NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::LOGIN, first_login);
        return;
    }
    if (Create_Main_Menu::index_to_rotate_to == 1) {
        open_asked_menu(3);
    } else if (Create_Main_Menu::index_to_rotate_to == 5) {
        open_asked_menu(7);
    }
}

bool CheckLocalConnection() {
    return service_client().reachable();
}

void disconnect_and_reconnect_gameservice() {
    if (!service_started) {
        return;
    }
    reconnected_account = playerLoggedIn ? player_ID : std::string();
    service_client().disconnect();
    service_client().connect();
}

} // namespace zuv::GameServiceManager
