#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuv::server {

/// Names of players and levels as the game lets them be typed: 1 to 12 characters of UTF-8, none of them a control
/// character or one of : < > * | / \ ". Nothing otherwise.
std::optional<std::string> checked_name(std::string_view text);

/// The form in which two names count as the same: ASCII letters in lower case.
std::string name_key(std::string_view name);

/// What others see of a player: the public name, or "?" for a device's account that has none yet, which the game
/// shows as a player without a name.
std::string shown_name(std::string name);

} // namespace zuv::server
