#pragma once

#include <string>
#include <string_view>

namespace zuv::server {

/// `bytes` random bytes from the system's generator, as lower-case hexadecimal.
std::string random_hex(int bytes);

/// Hexadecimal SHA-256, for tokens and one-time codes: long random secrets need no salt or stretching.
std::string sha256_hex(std::string_view text);

/// A salted scrypt hash in the form "scrypt$N$r$p$SALT$HASH" (Base64).
std::string hash_password(std::string_view password);
/// Compares in constant time; false for a stored form that it cannot read.
bool password_matches(std::string_view password, std::string_view stored);

} // namespace zuv::server
