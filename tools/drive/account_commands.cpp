#include "drive/account_commands.h"

#include "menu/main_menu.h"
#include "online/account/my_account.h"
#include "state/store/account.h"

#include <nlohmann/json.hpp>

namespace zuv::drive {

namespace {

std::string or_none(const std::string& word) {
    return word == "-" ? std::string() : word;
}

/// The device holds that account, as its steps would have left it, and the open page shows it.
void hold_account(Request& account) {
    const std::string name = or_none(account.word());
    const std::string user = or_none(account.word());
    const std::string password = or_none(account.word());
    account.end();
    GameServiceManager::playerName = name;
    GameServiceManager::username_public = user;
    SaveDataManager::set_my_account_password(password);
    SaveDataManager::my_account_state = AccountState::undetermined;
    if (Main_menu* menu = Main_menu::find()) {
        menu->refresh_page();
    }
}

} // namespace

void describe_account(Request& request) {
    const std::string given = request.rest();
    Request account(request.player, given, request.answer);
    if (given.find_first_not_of(" \t") != std::string::npos) {
        if (account.word() == "wrong-log-in") {
            account.end();
            // As the log-in does when the service does not recognise the name and password.
            MY_ACCOUNT::increase_incorrect_login_count();
        } else {
            Request again(request.player, given, request.answer);
            hold_account(again);
        }
        request.player.frames();
    }
    request.answer["state"] = static_cast<int>(SaveDataManager::my_account_state);
    request.answer["blocked"] = MY_ACCOUNT::login_blocked();
    request.answer["seconds_blocked"] = SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED_TIMER;
    request.answer["wrong_log_ins"] = MY_ACCOUNT::INCORRECT_LOGIN_ATTEMPTS;
}

} // namespace zuv::drive
