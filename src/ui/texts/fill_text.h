#pragma once

#include <fmt/format.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zuv {

/// `text` with each {0} to {9} replaced by that one of `values`. Values are copied as they are and never searched, so
/// they may be what a player typed. Any other brace, and a placeholder without a value, stays as it is written.
std::string fill_placeholders(std::string_view text, std::span<const std::string> values);

/// The same for numbers and strings: `fill_text(Text_Data::SHARE_just_uploaded, level_name, player_name)`.
template <typename... Values>
std::string fill_text(std::string_view text, const Values&... values) {
    return fill_placeholders(text, std::array<std::string, sizeof...(Values)>{fmt::format("{}", values)...});
}

} // namespace zuv
