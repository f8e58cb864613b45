#include "online/wrapper/account_file.h"

#include "engine/storage/files.h"
#include "online/wrapper/game_service.h"
#include "state/files/cipher.h"

#include <spdlog/spdlog.h>

namespace zuv::GameServiceManager {

namespace account_file {

std::optional<std::string> user_name() {
    const std::optional<std::string> enciphered = read_file(PlayerSaveDirectory());
    if (!enciphered) {
        return std::nullopt;
    }
    std::optional<std::string> name = EncryptionHelper::Decrypt(*enciphered);
    if (!name) {
        // Damaged, or written under another key: it names no account, and left there it would stop the player from
        // ever registering or logging in again.
        spdlog::warn("The account file cannot be read, and is removed");
        forget();
    }
    return name;
}

void store(const std::string& user_name) {
    const std::string enciphered = EncryptionHelper::Encrypt(user_name);
    if (enciphered.empty()) {
        spdlog::error("The account file cannot be enciphered");
        return;
    }
    if (const std::error_code failure = replace_file(PlayerSaveDirectory(), enciphered)) {
        spdlog::error("The account file cannot be written: {}", failure.message());
    }
}

void forget() {
    std::error_code ignored;
    std::filesystem::remove(PlayerSaveDirectory(), ignored);
}

} // namespace account_file

} // namespace zuv::GameServiceManager
