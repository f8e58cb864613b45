/*
 * Drives the game's online client from typed steps and records what the service answers. A step's
 * arguments are read first, then one call goes to the game service or the network prompt, then the
 * player runs frames. Answers come back through callbacks that write into a single static record.
 * The state step copies that record and the client's own flags into the request's answer, so the
 * result of another step is found by asking for the state afterwards.
 */
#include "drive/online_commands.h"

#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/game_service.h"
#include "state/files/save_files.h"
#include "state/store/account.h"
#include "ui/popups/stack.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {
namespace {

/// What the latest registration answered, why a login was last refused (a refusal is followed by the device's own
/// login), and how the latest attempt through the door ended.
struct Outcomes {
    std::string registration;
    std::string login_refused;
    std::string attempt;
};

// Connects the listeners on the first call and returns the same static record on every call.
// std::exchange gives back the old flag while setting it, so a second call finds true and connects
// nothing twice. The lambdas capture nothing, because the record is static and outlives the call.
Outcomes& outcomes() {
    static Outcomes kept;
    static bool listening = false;
    if (!std::exchange(listening, true)) {
        const Object& owner = GameServiceManager::client_node();
        GameServiceManager::onRegistrationResponse.connect(
            owner, [](bool success, const std::string& response, const ScriptData&) {
                kept.registration = success ? "ok" : response;
            });
        GameServiceManager::onAuthenticationResponse.connect(
            owner, [](bool success, const std::string& response, const ScriptData&) {
                // A success writes nothing, so the device login that follows a refusal leaves the
                // reason readable.
                if (!success) {
                    kept.login_refused = response;
                }
            });
    }
    return kept;
}

void describe(Request& request) {
    using namespace GameServiceManager;
    const Outcomes& told = outcomes();
    request.answer["device"] = deviceLoggedIn;
    request.answer["player"] = playerLoggedIn;
    request.answer["name"] = playerName;
    request.answer["account_file"] = DoesPlayerHavePlayerAccount();
    request.answer["first_connection"] = static_cast<int>(SaveDataManager::previously_connected_to_GS);
    request.answer["logged_out_restart"] = MY_ACCOUNT::LOGGED_OUT_RESTART;
    request.answer["busy"] = NetworkPrompt::DOWNLOADING_DATA;
    request.answer["registration"] = told.registration;
    request.answer["login_refused"] = told.login_refused;
    request.answer["attempt"] = told.attempt;
}

/// What a menu's first login check does for a player who never connected.
void start_as_asked() {
    using SaveDataManager::previously_connected_to_GS;
    // Only a player who was never asked is changed and saved here; later starts go straight to the
    // service.
    if (previously_connected_to_GS == FirstConnection::never_asked) {
        previously_connected_to_GS = FirstConnection::asked;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
        GameServiceManager::first_time_connecting_action_index = 1;
    }
    GameServiceManager::start_GameService();
}

} // namespace

void show_busy_indicator(Request& request) {
    const std::string text = request.rest();
    if (text == "off") {
        NetworkPrompt::hide_loading_popup();
    } else {
        NetworkPrompt::show_loading_popup();
        NetworkPrompt::set_network_text(text);
    }
    request.player.frames();
}

void online_step(Request& request) {
    const std::string step = request.word();
    // Called for its side effect: the listeners must be connected before a step can bring a
    // response.
    outcomes();
    if (step == "state") {
        request.end();
        describe(request);
        // Reporting runs no frames, so asking for the state does not move the game on.
        return;
    }
    if (step == "start") {
        request.end();
        start_as_asked();
    } else if (step == "register") {
        const std::string name = request.word();
        request.end();
        GameServiceManager::RegisterNewPlayer(name, name, "");
    } else if (step == "login") {
        const std::string user = request.word();
        const std::string password = request.rest();
        // Cleared before the call, so that the reason from an earlier login is not read as this
        // one's.
        outcomes().login_refused.clear();
        GameServiceManager::LogPlayerIn_as_this_player(user, password);
    } else if (step == "forget") {
        request.end();
        GameServiceManager::ResetAuthentication();
    } else if (step == "attempt") {
        const int type = request.count();
        request.end();
        if (type > static_cast<int>(NETWORK_OPERATIONS::DOWNLOAD_SEARCH_ALL)) {
            throw std::runtime_error("the operations are 0 to 22");
        }
        // Set before the call, so that a callback that runs at once is not overwritten by
        // "waiting". The callbacks reach the record through outcomes(), so they stay valid after
        // this function has returned.
        outcomes().attempt = "waiting";
        NetworkPrompt::AttemptNetworkOperation(
            static_cast<NETWORK_OPERATIONS>(type), [] { outcomes().attempt = "succeeded"; },
            [] { outcomes().attempt = "failed"; });
    } else if (step == "check") {
        const int type = request.count();
        request.end();
        if (type > static_cast<int>(ONLINE_TYPE::CONNECTION_UPLOAD)) {
            throw std::runtime_error("the connection checks are 0 to 4");
        }
        NetworkPrompt::check_connection(static_cast<ONLINE_TYPE>(type));
    } else {
        throw std::runtime_error("the online steps are start, state, register, login, forget, attempt and check");
    }
    request.player.frames();
}

} // namespace zuv::drive
