/*
 * Maps each kind of connection check to what follows a successful connection, and runs them all
 * through the same ACCESS_ONLINE_CONTENT attempt. That attempt completes without a login when the
 * device is already authenticated and connected; otherwise the follow-up waits for the login's
 * answer. A failure only writes the entry's line to the log.
 */
#include "core/status/open_menu.h"
#include "editor/upload/upload_manager.h"
#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/game_service.h"
#include "popups/upload/level_upload.h"
#include "state/files/save_files.h"
#include "state/store/account.h"

#include <spdlog/spdlog.h>

#include <array>

namespace zuv::NetworkPrompt {

namespace {

using Create_Main_Menu::MenuType;

// Logs in only outside the create and options menus, and only when the rotation index is not 0; in
// the create menu it moves the upload pop-up to its connect step instead. In each case the first
// connection is then marked completed and saved.
void on_connection_success_first_time() {
    hide_loading_popup();
    const MenuType menu = Create_Main_Menu::menu_type;
    if (menu != MenuType::create && menu != MenuType::options && Create_Main_Menu::index_to_rotate_to != 0) {
        GameServiceManager::login_first_time();
    }
    if (menu == MenuType::create) {
        POP_UP_generic::set_upload_step(POP_UP_generic::UploadStep::connect);
    }
    // From here on check_connection_first_time does nothing, since it runs only in the asked
    // state. A failed check leaves that state unchanged, so a later call tries again.
    SaveDataManager::previously_connected_to_GS = FirstConnection::completed;
    SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
}

void on_connection_success_upload() {
    spdlog::info("connection established upload");
    UploadManager::AttemptUpload();
}

struct Check {
    ONLINE_TYPE type;
    void (*on_success)();
    const char* failure_line;
};

constexpr std::array checks{
    Check{ONLINE_TYPE::CONNECTION_FIRST_TIME, on_connection_success_first_time, "connection failed first time"},
    Check{ONLINE_TYPE::CONNECTION_EXPLORE, GameServiceManager::login_first_time, "connection failed explore"},
    Check{ONLINE_TYPE::CONNECTION_FOCUS, GameServiceManager::login_first_time, "connection failed focus"},
    Check{ONLINE_TYPE::CONNECTION_MY_ACCOUNT,
          [] {
              spdlog::info("connection established my account");
              GameServiceManager::login_first_time();
          },
          "connection failed my acount"},
    Check{ONLINE_TYPE::CONNECTION_UPLOAD, on_connection_success_upload, "connection failed upload"},
};

} // namespace

void check_connection(ONLINE_TYPE type) {
    spdlog::info("NP 3 check connection, type = {}", static_cast<int>(type));
    const auto* check = std::ranges::find(checks, type, &Check::type);
    // A type without an entry still gets its connection attempt, but with no follow-up and no log
    // line.
    if (check == checks.end()) {
        AttemptNetworkOperation(NETWORK_OPERATIONS::ACCESS_ONLINE_CONTENT);
        return;
    }
    // The lambda may run long after this function returns; it copies a pointer to a string
    // literal, which stays valid for the whole program.
    const char* line = check->failure_line;
    AttemptNetworkOperation(NETWORK_OPERATIONS::ACCESS_ONLINE_CONTENT, check->on_success,
                            [line] { spdlog::info("{}", line); });
}

void check_connection_first_time() {
    if (SaveDataManager::previously_connected_to_GS == FirstConnection::asked) {
        check_connection(ONLINE_TYPE::CONNECTION_FIRST_TIME);
    }
}

} // namespace zuv::NetworkPrompt
