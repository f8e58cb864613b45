#include "online/dispatcher/network_prompt.h"

#include "engine/scene/routine.h"
#include "menu/menu_drag.h"
#include "online/account/log_in_screen.h"
#include "online/cloud/cloud_operations.h"
#include "online/dispatcher/busy_indicator.h"
#include "online/dispatcher/operation.h"
#include "online/files/level_files.h"
#include "online/sections/section_starters.h"
#include "online/wrapper/game_service.h"
#include "popups/text_entry/text_entry.h"
#include "state/store/account.h"
#include "ui/screens/back_key.h"
#include "ui/screens/transitions.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace zuv::NetworkPrompt {

namespace {

using OP = NETWORK_OPERATIONS;
using Start = void (*)(const OperationPtr&, Action on_success, Action on_fail);

/// The operations with a start of their own, in the order of the door's table. The busy indicator shows once the
/// start is on its way, with the text that the operation gives.
struct Door {
    OP type;
    Start start;
};

template <void (*Fetch)(Action, Action)>
void section(const OperationPtr&, Action on_success, Action on_fail) {
    Fetch(std::move(on_success), std::move(on_fail));
}

void cloud(const OperationPtr& operation, Action on_success, Action on_fail) {
    CLOUD_SAVE::start_operation(operation->type, std::move(on_success), std::move(on_fail));
}

void explore_sections(const OperationPtr& operation, Action on_success, Action on_fail) {
    GameServiceManager::CURRENT_EXPLORE_DATA_SECTIONS = 0;
    operation->answered = [] { return GameServiceManager::CURRENT_EXPLORE_DATA_SECTIONS; };
    GameServiceManager::GetLevels(std::move(on_success), std::move(on_fail));
}

void UploadData(const OperationPtr& operation, Action on_success, Action on_fail) {
    GameServiceManager::UploadLevel(operation->extra.text, operation->extra.level_array, std::move(on_success),
                                    std::move(on_fail));
}

constexpr std::array doors{
    Door{OP::DOWNLOAD_ALL_LEVELS, explore_sections},
    Door{OP::DOWNLOAD_FOLLOWING_NAMES, section<GameServiceManager::Get_FOLLOWING_CREATOR_info>},
    Door{OP::CHECK_CREATOR_EXISTS, section<GameServiceManager::check_if_creator_exists>},
    Door{OP::UPLOAD, UploadData},
    Door{OP::DOWNLOAD_FOCUS_LEVELS, section<GameServiceManager::GetLevels_FOCUS>},
    Door{OP::UPLOAD_CLOUD_SAVE_DATA_ONLINE, cloud},
    Door{OP::UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE, cloud},
    Door{OP::UPLOAD_CLOUD_SAVE_DATA_OFFLINE, cloud},
    Door{OP::UPLOAD_CLOUD_SAVE_DATA_GENERAL, cloud},
    Door{OP::DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, cloud},
    Door{OP::DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS, cloud},
    Door{OP::DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS, cloud},
    Door{OP::DOWNLOAD_CLOUD_SAVE_GENERAL_DATA, cloud},
    Door{OP::DOWNLOAD_TOP_CREATORS, section<GameServiceManager::Get_TOP_CREATOR_info>},
    Door{OP::DOWNLOAD_MY_PLAYER_INFO, section<GameServiceManager::Get_MY_PLAYER_INFO>},
    Door{OP::DOWNLOAD_SEARCH_ALL, section<GameServiceManager::Get_Searched_ALL>},
};

std::string busy_text(OP type) {
    if (type == OP::DOWNLOAD_ALL_LEVELS) {
        return "0%";
    }
    if (type >= OP::UPLOAD_CLOUD_SAVE_DATA_ONLINE && type <= OP::DOWNLOAD_CLOUD_SAVE_GENERAL_DATA) {
        return CLOUD_SAVE::busy_text(type);
    }
    return {};
}

bool ready() {
    return GameServiceManager::DeviceAuthenticatedToOnlineServices && GameServiceManager::CheckLocalConnection();
}

Action completes(const OperationPtr& operation) {
    return [operation] { complete(operation); };
}

Action fails(const OperationPtr& operation) {
    return [operation] { failed(operation); };
}

/// The next answer to a login, of either kind, ends the attempt. One that the login has told the player about
/// already (a wrong password, a locked account) ends it without more words.
template <typename OnFailure>
void on_next_login(const OperationPtr& operation, OnFailure on_failure) {
    const std::weak_ptr<Operation> weak = operation;
    GameServiceManager::onAuthenticationResponse.connect(
        operation->life, [weak, on_failure](bool success, const std::string& response, const ScriptData&) {
            const OperationPtr left = weak.lock();
            if (!left || left->ended) {
                return;
            }
            GameServiceManager::onAuthenticationResponse.disconnect(left->life);
            if (success) {
                complete(left);
            } else if (response.find("UNRECOGNISED") != std::string::npos ||
                       response.find("LOCKED") != std::string::npos) {
                given_up(left);
            } else {
                on_failure(left);
            }
        });
}

void log_in(const OperationPtr& operation) {
    if (GameServiceManager::DoesPlayerHavePlayerAccount()) {
        if (!GameServiceManager::CheckLocalConnection()) {
            offer_retry(operation);
            return;
        }
        on_next_login(operation, offer_retry);
        GameServiceManager::LogPlayerIn();
        keep_busy(operation, "");
        return;
    }
    // The login goes on in the registration of a display name; its outcome ends this attempt.
    hold_for_registration(operation);
    POP_UP_generic::create_add_user_popup(false);
}

void access_online_content(const OperationPtr& operation) {
    if (ready()) {
        complete(operation);
        return;
    }
    if (!GameServiceManager::CheckLocalConnection()) {
        offer_retry(operation);
        return;
    }
    // The caller's success waits for this login rather than for the next connection check.
    on_next_login(operation, failed);
    GameServiceManager::LogPlayerIn();
    keep_busy(operation, "");
}

void start_door(const OperationPtr& operation, const Door& door) {
    if (!ready()) {
        offer_retry(operation);
        return;
    }
    door.start(operation, completes(operation), fails(operation));
    keep_busy(operation, busy_text(operation->type));
}

void download_level(const OperationPtr& operation) {
    if (!ready()) {
        offer_retry(operation);
        return;
    }
    keep_busy(operation, "");
    GameServiceManager::DownloadLevel(
        operation->extra.text,
        [operation](const std::string& level_text) { OnDownloadComplete(operation, level_text); },
        [operation](const std::string& error) { OnDownloadFailed(operation, error); });
}

} // namespace

void attempt(const OperationPtr& operation) {
    switch (operation->type) {
    case OP::LOGIN:
        log_in(operation);
        return;
    case OP::ACCESS_ONLINE_CONTENT:
        access_online_content(operation);
        return;
    case OP::DOWNLOAD_MY_LEVELS:
        // Nothing to fetch: the player's own levels come with the explore sections.
        complete(operation);
        return;
    case OP::DOWNLOAD_LEVEL:
        download_level(operation);
        return;
    case OP::DOWNLOAD_SEARCH_LEVEL_NAMES:
    case OP::CHECK_FRIEND:
    case OP::FIND_REPORTED_LEVELS:
        // Not operations of their own: they end at once, showing nothing.
        given_up(operation);
        return;
    default:
        break;
    }
    if (const auto* door = std::ranges::find(doors, operation->type, &Door::type); door != doors.end()) {
        start_door(operation, *door);
    } else {
        spdlog::error("no online operation {}", static_cast<int>(operation->type));
        given_up(operation);
    }
}

void AttemptNetworkOperation(NETWORK_OPERATIONS type, Action on_success, Action on_fail, const ExtraData& extra) {
    auto operation = std::make_shared<Operation>();
    operation->type = type;
    operation->on_success = std::move(on_success);
    operation->on_fail = std::move(on_fail);
    operation->extra = extra;
    attempt(operation);
}

namespace {

/// The menus stand from the second frame on, so that what the start shows lands on their scene.
Routine start_once_the_menus_stand() {
    co_await next_frame;
    co_await next_frame;
    GameServiceManager::start_if_asked_before();
}

} // namespace

void start() {
    static bool started = false;
    if (std::exchange(started, true)) {
        return;
    }
    android_back_button_controller::hands.network_busy = [] {
        return network_busy_popup::show_popup || network_busy_popup::loading_olympus_levels;
    };
    android_back_button_controller::hands.logged_out_restart = [] { return MY_ACCOUNT::LOGGED_OUT_RESTART; };
    Menu_drag_to_rotate::hands.busy_indicator_shown = [] { return network_busy_popup::show_popup; };
    Transition_Manager::hands.login_checks = [](const std::function<void(bool)>& logged_in) {
        LogInScreen::login_checks(LogInScreen::explore_check);
        // Once the connection check has logged the player in, the online client opens the explore pages itself;
        // the menus' own navigation ends here, so that the wheel never waits for it.
        logged_in(false);
    };
    static_cast<void>(start_routine(GameServiceManager::client_node(), start_once_the_menus_stand()));
}

} // namespace zuv::NetworkPrompt
