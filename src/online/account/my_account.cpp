#include "online/account/my_account.h"

#include "editor/name_prompt.h"
#include "online/account/log_in_screen.h"
#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "popups/text_entry/text_entry.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::MY_ACCOUNT {

namespace {

using POP_UP_generic::TextEntry;

void open_entry(TextEntry type) {
    MyAccount::Instance();
    POP_UP_generic::create_add_lv_name_popup(static_cast<int>(type), 0);
}

/// Log-ins and password changes start only with the service in reach, so that nothing is typed for nothing; nothing is
/// queued. The entries check again when they are confirmed.
bool service_in_reach() {
    if (GameServiceManager::CheckLocalConnection()) {
        return true;
    }
    NetworkPrompt::ShowNetworkIssueScreen();
    return false;
}

} // namespace

void MyAccount::on_create() {
    INCORRECT_LOGIN_ATTEMPTS = 0;
}

void MyAccount::on_frame() {
    if (SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED) {
        SaveDataManager::blocked_login_countdown();
    }
}

void CREATE_NEW_ACCOUNT(int step) {
    if (step == 1) {
        // The first connection finds no account on this device and asks for a display name.
        LogInScreen::login_checks(LogInScreen::account_check);
    } else if (step == 2) {
        SELECT_USERNAME_AND_PASSWORD(1);
    }
}

void SELECT_USERNAME_AND_PASSWORD(int step) {
    if (step == 1) {
        open_entry(TextEntry::new_credentials);
    } else if (step == 2) {
        LevelNamePrompt::on_confirm_username_and_password(false);
    }
}

void LOGIN_EXISTING_ACCOUNT(int step) {
    if (step == 1 && service_in_reach()) {
        open_entry(TextEntry::log_in);
    } else if (step == 2) {
        LevelNamePrompt::on_confirm_username();
    }
}

void CHANGE_PASSWORD(int step) {
    switch (step) {
    case 1:
        if (service_in_reach()) {
            open_entry(TextEntry::old_password);
        }
        break;
    case 2:
        LevelNamePrompt::check_old_password();
        break;
    case 3:
        open_entry(TextEntry::new_password);
        break;
    case 4:
        LevelNamePrompt::on_confirm_username_and_password(true);
        break;
    default:
        break;
    }
}

void increase_incorrect_login_count() {
    MyAccount::Instance();
    INCORRECT_LOGIN_ATTEMPTS += 1;
    spdlog::info("INCORRECT_LOGIN_ATTEMPTS = {}", INCORRECT_LOGIN_ATTEMPTS);
    if (INCORRECT_LOGIN_ATTEMPTS == attempts_before_block) {
        SaveDataManager::change_login_blocked_state(true);
        INCORRECT_LOGIN_ATTEMPTS = 0;
    }
}

void CLEAR_ALL_ACCOUNT_INFO_IF_LOGIN_ERROR() {
    GameServiceManager::ResetAuthentication();
}

bool login_blocked() {
    MyAccount::Instance();
    if (SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED) {
        SaveDataManager::blocked_login_countdown();
    }
    return SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED;
}

} // namespace zuv::MY_ACCOUNT
