#pragma once

#include "levels/level_sets.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zuv {

/// A file that tells the game or the service about the levels.
struct Listing {
    std::filesystem::path file;
    std::string text;
};

/// What worlds.json and the community's catalogue should hold, given the designs and the level texts as they are.
std::vector<Listing> listings_of(const Project& project);

/// The names in a set's design file; none if there is no such file.
std::vector<std::string> level_names(const Project& project, const LevelSet& set);

} // namespace zuv
