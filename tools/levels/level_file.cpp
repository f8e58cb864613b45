#include "levels/level_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zuv {

Level read_level_file(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    const std::optional<Level> level = Level::from_text(text.view());
    if (!level) {
        throw std::runtime_error(fmt::format("{} is not a level: that is at least {} whole numbers between commas",
                                             path.string(), level_index::editable_end));
    }
    return *level;
}

} // namespace zuv
