#pragma once

#include "engine/platform/platform.h"

#include <memory>

namespace zuv {

/// The real machine: a window, the sound device and the wall clock. Throws when it cannot open the window.
std::unique_ptr<Platform> open_desktop_platform(const std::string& title, IVec2 window_size,
                                                std::filesystem::path data_folder);

/// The folder of that name in the user's XDG data folder. It is made if it is missing.
std::filesystem::path user_data_folder(const std::string& name);

} // namespace zuv
