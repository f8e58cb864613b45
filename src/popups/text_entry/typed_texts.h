#pragma once

#include <string>

namespace zuv::LogInScreen {

/// The display name that the first registration will ask for, as typed.
inline std::string display_name;

} // namespace zuv::LogInScreen
