#pragma once

#include "engine/render/image_effect.h"

#include <vector>

namespace zuv {

/// The four finishes of the post-processing layer, from 1: a bloom, and three grades.
inline constexpr int post_processing_profile_count = 4;

/// The passes of a profile; none for a number outside 1 to 4.
std::vector<EffectPass> post_processing_passes(int profile);

/// Draws the picture in square tiles of "_TileSize" pixels, each the colour at its middle.
EffectPass pixelation_pass();

} // namespace zuv
