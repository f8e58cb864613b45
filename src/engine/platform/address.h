#pragma once

#include <string>
#include <string_view>

namespace zuv {

/// A mail address for `Platform::open_address`, with a subject and a body. Both are percent-encoded whole, so that no
/// character of theirs can end one part or begin another.
std::string mail_address(std::string_view to, std::string_view subject, std::string_view body = {});

/// Every byte but letters, digits and "-._~" as %XX.
std::string percent_encoded(std::string_view text);

} // namespace zuv
