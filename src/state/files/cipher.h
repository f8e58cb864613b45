#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The cipher of the save files: UTF-16LE under AES-256-CBC, as Base64. Its key ships with the game, so it only
/// discourages editing; secrets go through secret_box.h. Once the key is set, any thread may use it.
namespace zuv::EncryptionHelper {

/// Builds that are to read each other's files must agree on both.
void derive_key(std::string_view password, std::span<const std::uint8_t> salt);

/// Empty only if OpenSSL fails.
std::string Encrypt(std::string_view clearText);
/// Nothing if the text was not made by `Encrypt` with this key. Spaces count as plus signs.
std::optional<std::string> Decrypt(std::string_view cipherText);

} // namespace zuv::EncryptionHelper
