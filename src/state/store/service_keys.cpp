#include "state/store/service_keys.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace zuv::SaveDataManager {

std::string per_service_key(std::string_view key) {
    if (ACCOUNT_SERVICE.empty()) {
        return std::string(key);
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(ACCOUNT_SERVICE.data()), ACCOUNT_SERVICE.size(), digest.data());
    // Eight bytes tell the few services that one player uses apart, and keep the address itself out of the file.
    std::string hex;
    for (std::size_t i = 0; i < 8; ++i) {
        hex += fmt::format("{:02x}", digest[i]);
    }
    return fmt::format("{}@{}", key, hex);
}

} // namespace zuv::SaveDataManager
