#pragma once

#include <soci/soci.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::server {

/// The level text in its stored form, or nothing when it is not a level.
std::optional<std::string> checked_level_text(std::string_view text);

/// Stores a validated level and answers its new upload id. `uploaded_data` is the JSON text of its upload data.
std::string store_level(soci::session& sql, std::int64_t creator, const std::string& name,
                        const std::string& uploaded_data, const std::string& level_text, std::int64_t now_ms);

/// Keeps the taps target of the upload data beside the level, where the difficulty bands can find it.
void store_taps_target(soci::session& sql, const std::string& upload_id, int taps_target);

} // namespace zuv::server
