#pragma once

#include <soci/soci.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::server {

/// A setting's stored value; its first value when it has none.
std::string setting_text(soci::session& sql, std::string_view key);
std::int64_t setting_integer(soci::session& sql, std::string_view key);
/// Stores a value already checked against the setting's kind.
void store_setting(soci::session& sql, std::string_view key, const std::string& value);

} // namespace zuv::server
