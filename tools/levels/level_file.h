#pragma once

#include "core/level/level.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zuv {

/// Both throw if they cannot. Writing makes missing folders.
std::string read_whole_file(const std::filesystem::path& path);
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

/// Throws if the file cannot be read or holds no level.
Level read_level_file(const std::filesystem::path& path);

} // namespace zuv
