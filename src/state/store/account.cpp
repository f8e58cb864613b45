/*
 * Holds the player's identity at the service: the device id and secret, the account password, the
 * account state and the block after wrong log-ins. Secrets are sealed by SecretBox before they go
 * into the preferences, and their plain form stays in memory. Preference keys pass through
 * per_service_key, so each service has its own set, while the account state and the first-play
 * flag go into the local binary save.
 */
#include "state/store/account.h"

#include "state/files/secret_box.h"
#include "state/store/changes.h"
#include "state/store/service_keys.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>

namespace zuv::SaveDataManager {

namespace {

constexpr char password_key[] = "my_account_password";
constexpr char device_id_key[] = "my_device_id";
constexpr char device_secret_key[] = "my_device_secret";
constexpr int device_id_bytes = 16;
constexpr int device_secret_bytes = 32;
constexpr char blocked_key[] = "my_account_login_blocked";
constexpr char blocked_since_key[] = "time_account_blocked";
constexpr char blocked_timer_key[] = "my_account_login_blocked_timer";
constexpr std::chrono::minutes block_length(5);

/// Random bytes as hex, or empty if the machine has no randomness to give.
std::string random_hex(int bytes) {
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    // RAND_bytes returns 1 only on success; with anything else the buffer must not be used.
    if (RAND_bytes(raw.data(), bytes) != 1) {
        return {};
    }
    std::string hex;
    for (const unsigned char byte : raw) {
        // Two digits for each byte, with a leading zero where needed, so 16 bytes always give 32
        // characters.
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

/// The device's id and sealed secret at this service, made the first time.
void load_device() {
    const std::string id_key = per_service_key(device_id_key);
    const std::string secret_key = per_service_key(device_secret_key);
    MY_DEVICE_ID = preferences().get_text(id_key);
    MY_DEVICE_SECRET.clear();
    // Id and secret are valid only as a pair: if either is missing or the secret does not open,
    // both are made anew.
    if (std::optional<std::string> secret = SecretBox().open(preferences().get_text(secret_key));
        secret && !MY_DEVICE_ID.empty()) {
        MY_DEVICE_SECRET = std::move(*secret);
        return;
    }
    MY_DEVICE_ID = random_hex(device_id_bytes);
    MY_DEVICE_SECRET = random_hex(device_secret_bytes);
    const std::optional<std::string> sealed = SecretBox().seal(MY_DEVICE_SECRET);
    if (MY_DEVICE_ID.empty() || !sealed) {
        // Good for this run; the next one makes a new device.
        spdlog::error("The device's secret cannot be made or stored");
        return;
    }
    // Stored only once the secret is sealed, so a failure above leaves the stored preferences as
    // they were.
    preferences().set_text(id_key, MY_DEVICE_ID);
    preferences().set_text(secret_key, *sealed);
}

void load_password() {
    MY_ACCOUNT_PASSWORD.clear();
    const std::string sealed = preference_or_set(per_service_key(password_key), "");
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
    load_device();
    load_password();
    // Wrong log-ins at one service block only the log-in to that service.
    time_account_blocked = StoredTime::from_text(preferences().get_text(per_service_key(blocked_since_key)));
    // A stored number other than 0 or 1 is ignored and leaves the flag as it was.
    if (const int blocked = preference_or_set(per_service_key(blocked_key), 0); blocked == 0 || blocked == 1) {
        MY_ACCOUNT_LOGIN_BLOCKED = blocked == 1;
    }
    MY_ACCOUNT_LOGIN_BLOCKED_TIMER = preference_or_set(per_service_key(blocked_timer_key), 0);
}

void set_first_time_played(int index) {
    spdlog::info("set_first_time_played = {}", index);
    // Only the first call has an effect; the index is logged and not kept.
    if (first_time_played == 0) {
        spdlog::info("not played before so recording first time played");
        first_time_played = 1;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
    }
}

void set_my_account_password(const std::string& password) {
    MY_ACCOUNT_PASSWORD = password;
    // An empty password is stored as empty text without sealing, which load_password reads as no
    // password.
    const std::optional<std::string> sealed = password.empty() ? password : SecretBox().seal(password);
    if (!sealed) {
        spdlog::error("The account password cannot be stored");
    }
    // If sealing failed, empty text replaces the old entry, so the next start does not bring back
    // a password that no longer applies.
    preferences().set_text(per_service_key(password_key), sealed.value_or(""));
}

void change_my_account_state() {
    // has_password is final here: even an emptied password does not lower it until
    // forget_my_account_state is called.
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

void forget_my_account_state() {
    my_account_state = AccountState::undetermined;
    SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
}

void change_login_blocked_state(bool state) {
    MY_ACCOUNT_LOGIN_BLOCKED = state;
    preferences().set_int(per_service_key(blocked_key), state ? 1 : 0);
    // Lifting the block keeps the old start time; only a new block sets it.
    if (state) {
        time_account_blocked = StoredTime::now_utc();
        preferences().set_text(per_service_key(blocked_since_key), time_account_blocked.text());
    }
}

void blocked_login_countdown() {
    // Worked out from the stored start time and not counted down, so the wait also runs while the
    // game is closed. After 90 seconds, 300 - 90 leaves 210.
    const ClockTicks left = block_length - time_account_blocked.elapsed();
    MY_ACCOUNT_LOGIN_BLOCKED_TIMER = saturate(std::chrono::round<std::chrono::seconds>(left).count());
    // The rest is rounded to whole seconds, so the block ends as soon as less than half a second
    // is left.
    if (MY_ACCOUNT_LOGIN_BLOCKED_TIMER <= 0) {
        change_login_blocked_state(false);
    }
}

} // namespace zuv::SaveDataManager
