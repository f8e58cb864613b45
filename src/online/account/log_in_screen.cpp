#include "online/account/log_in_screen.h"

#include "online/actions/creator_info.h"
#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/game_service.h"
#include "popups/upload/level_upload.h"
#include "state/files/save_files.h"
#include "state/store/account.h"

#include <spdlog/spdlog.h>

namespace zuv::LogInScreen {

namespace {

/// The registration's listener among the others of the client's node.
constexpr GameServiceManager::OnNetworkResponse::Name registration_listener = 1;

bool asks_for_an_online_page(int type) {
    return type == explore_check || type == focus_check || type == account_check;
}

} // namespace

void OnConfirmLoginPressed() {
    GameServiceManager::onRegistrationResponse.connect(GameServiceManager::client_node(), OnRegistrationResponse,
                                                       registration_listener);
    GameServiceManager::RegisterNewPlayer(display_name, display_name, "");
    NetworkPrompt::OnUserSubmitRegistration();
}

void OnRetryRequest() {
    OnConfirmLoginPressed();
}

void OnRegistrationResponse(bool success, const std::string& error, const ScriptData& errors) {
    GameServiceManager::onRegistrationResponse.disconnect(GameServiceManager::client_node(), registration_listener);
    if (success) {
        display_name.clear();
        NetworkPrompt::OnRegistrationSuccessful();
        // Its answer moves the menu on to the page that the player asked for.
        GameServiceManager::update_creator_quality();
        return;
    }
    spdlog::info("registration error = {}", error);
    NetworkPrompt::OnRegistrationProblem(errors, OnRetryRequest);
}

void login_checks(int type) {
    POP_UP_generic::level_upload_step = POP_UP_generic::UploadStep::none;
    const bool online_page = asks_for_an_online_page(type);
    if (SaveDataManager::previously_connected_to_GS != FirstConnection::never_asked) {
        GameServiceManager::first_time_connecting_action_index = 1;
        if (online_page) {
            NetworkPrompt::check_connection(static_cast<ONLINE_TYPE>(type));
        }
        return;
    }
    if (online_page) {
        NetworkPrompt::check_connection(static_cast<ONLINE_TYPE>(type));
    }
    SaveDataManager::previously_connected_to_GS = FirstConnection::asked;
    SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
    GameServiceManager::first_time_connecting_action_index = 1;
    GameServiceManager::start_GameService();
}

} // namespace zuv::LogInScreen
