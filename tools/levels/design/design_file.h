#pragma once

#include "core/level/level.h"
#include "levels/level_sets.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zuv {

/// A level as its designer drew it.
struct Design {
    std::string name;
    /// Without targets and solutions. A daily option whose target code is 0 leaves that to `make`.
    Level level;
};

/// The levels of a set's design file, in order (docs/levels.md). Throws "file:line: what is wrong".
std::vector<Design> read_design_file(const std::filesystem::path& path, const LevelSet& set);

} // namespace zuv
