#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zuv {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

enum class FileAccess { ordinary, owner_only };

/// Replaces a file whole: whatever happens meanwhile, it holds either the old bytes or the new. Missing folders are
/// made. Returns what went wrong, if anything. Any thread may call it.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path, std::string_view bytes,
                                           FileAccess access = FileAccess::ordinary);

/// Deletes the partial copies that writers of this file left when they were killed in the middle of `replace_file`.
/// Only while nothing else may be writing it.
void remove_unfinished_copies(const std::filesystem::path& path);

/// Renames a damaged file to a free name beside it, so that it is neither read again nor overwritten.
/// Returns the new name, or nothing if it could not be renamed.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path);

/// Where a shipped file or folder is: in data/ beside the program, or in ../share/zuv once installed.
std::filesystem::path data_path(const std::filesystem::path& name);

/// A shipped file that the game cannot do without. Throws an error that names it when it is missing.
std::string read_data_file(const std::filesystem::path& name);

} // namespace zuv
