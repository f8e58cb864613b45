#include "state/store/service_keys.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace zuv::SaveDataManager {

namespace {

/// Eight bytes of the address's digest tell the few services that one player uses apart, and keep the address
/// itself out of the files.
std::string service_digest() {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(ACCOUNT_SERVICE.data()), ACCOUNT_SERVICE.size(), digest.data());
    std::string hex;
    for (std::size_t i = 0; i < 8; ++i) {
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}

} // namespace

std::string per_service_key(std::string_view key) {
    if (ACCOUNT_SERVICE.empty()) {
        return std::string(key);
    }
    return fmt::format("{}@{}", key, service_digest());
}

std::string per_service_file(std::string_view name) {
    if (ACCOUNT_SERVICE.empty()) {
        return std::string(name);
    }
    const auto dot = name.rfind('.');
    const std::string_view stem = name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    return fmt::format("{}@{}{}", stem, service_digest(), extension);
}

} // namespace zuv::SaveDataManager
