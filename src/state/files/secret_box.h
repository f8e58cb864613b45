#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

/// Keeps a secret under AES-256-GCM, with a random key in a file that only its owner can read.
class SecretBox {
public:
    /// The box of this installation: its key lies in the player's data folder.
    SecretBox();

    /// Base64 of a fresh IV, the tag and the enciphered secret. Makes the key if there is none; nothing if that fails.
    std::optional<std::string> seal(std::string_view secret) const;
    /// Nothing if the text has been altered, or the key is not the one that sealed it.
    std::optional<std::string> open(std::string_view sealed) const;

    void delete_key() const;

private:
    std::optional<std::string> read_key() const;
    std::optional<std::string> make_key() const;

    std::filesystem::path key_file_;
};

} // namespace zuv
