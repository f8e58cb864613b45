/*
 * Reads and writes whole files and turns a file's text into a level, with failures thrown as
 * messages that name the path.
 */
#include "levels/level_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zuv {

std::string read_whole_file(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out errors that would otherwise pass unseen when the file
    // closes.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

Level read_level_file(const std::filesystem::path& path) {
    const std::optional<Level> level = Level::from_text(read_whole_file(path));
    if (!level) {
        throw std::runtime_error(fmt::format("{} is not a level: that is at least {} whole numbers between commas",
                                             path.string(), level_index::editable_end));
    }
    return *level;
}

} // namespace zuv
