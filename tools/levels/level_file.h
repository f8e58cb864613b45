#pragma once

#include "core/level/level.h"

#include <filesystem>

namespace zuv {

/// Throws if the file cannot be read or holds no level.
Level read_level_file(const std::filesystem::path& path);

} // namespace zuv
