#pragma once

#include "synth/recipe.h"

#include <vector>

namespace zuv::synth {

struct RenderedClip {
    int channels = 1; ///< Two only when they differ.
    std::vector<float> samples;
};

/// Renders a recipe, the same every time. Throws when the result is silent or too loud for a file.
RenderedClip render(const Recipe& recipe);

} // namespace zuv::synth
