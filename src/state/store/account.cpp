#include "state/store/account.h"

#include "state/files/secret_box.h"
#include "state/store/changes.h"

#include <spdlog/spdlog.h>

namespace zuv::SaveDataManager {

namespace {

constexpr char password_key[] = "my_account_password";
constexpr char blocked_key[] = "my_account_login_blocked";
constexpr char blocked_since_key[] = "time_account_blocked";
constexpr std::chrono::minutes block_length(5);

void load_password() {
    const std::string sealed = preference_or_set(password_key, "");
    // A password that could not be stored is still good for this run.
    if (sealed.empty()) {
        return;
    }
    if (std::optional<std::string> password = SecretBox().open(sealed)) {
        MY_ACCOUNT_PASSWORD = std::move(*password);
    } else {
        spdlog::warn("The stored account password cannot be read");
    }
}

} // namespace

void load_account() {
    load_password();
    time_account_blocked = StoredTime::from_text(preferences().get_text(blocked_since_key));
    if (const int blocked = preference_or_set(blocked_key, 0); blocked == 0 || blocked == 1) {
        MY_ACCOUNT_LOGIN_BLOCKED = blocked == 1;
    }
    MY_ACCOUNT_LOGIN_BLOCKED_TIMER = preference_or_set("my_account_login_blocked_timer", 0);
}

void set_first_time_played(int index) {
    spdlog::info("set_first_time_played = {}", index);
    if (first_time_played == 0) {
        spdlog::info("not played before so recording first time played");
        first_time_played = 1;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
    }
}

void set_my_account_password(const std::string& password) {
    MY_ACCOUNT_PASSWORD = password;
    const std::optional<std::string> sealed = password.empty() ? password : SecretBox().seal(password);
    if (!sealed) {
        spdlog::error("The account password cannot be stored");
    }
    preferences().set_text(password_key, sealed.value_or(""));
}

void change_my_account_state() {
    if (my_account_state == AccountState::has_password) {
        return;
    }
    if (!MY_ACCOUNT_PASSWORD.empty()) {
        my_account_state = AccountState::has_password;
    } else {
        my_account_state = GameServiceManager::playerName.empty() ? AccountState::no_name : AccountState::named;
    }
    SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
}

void change_login_blocked_state(bool state) {
    MY_ACCOUNT_LOGIN_BLOCKED = state;
    preferences().set_int(blocked_key, state ? 1 : 0);
    if (state) {
        time_account_blocked = StoredTime::now_utc();
        preferences().set_text(blocked_since_key, time_account_blocked.text());
    }
}

void blocked_login_countdown() {
    const ClockTicks left = block_length - time_account_blocked.elapsed();
    MY_ACCOUNT_LOGIN_BLOCKED_TIMER = saturate(std::chrono::round<std::chrono::seconds>(left).count());
    if (MY_ACCOUNT_LOGIN_BLOCKED_TIMER <= 0) {
        change_login_blocked_state(false);
    }
}

} // namespace zuv::SaveDataManager
