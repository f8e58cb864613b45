#pragma once

#include "synth/recipe.h"

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace zuv::synth {

/// The instruments and clips of all the recipe files read so far.
struct RecipeBook {
    std::map<std::string, Instrument> instruments;
    std::vector<Recipe> recipes;

    /// Adds one file, which may use the instruments of the earlier ones. A mistake throws, as "file:line: what".
    void read(std::istream& text, const std::string& file_name);
};

} // namespace zuv::synth
