#pragma once

#include "synth/recipe.h"
#include "synth/sound.h"

#include <random>

namespace zuv::synth {

/// Adds one of a recipe's notes to its sound, as far as the sound reaches. Noise and phases come from `random`.
void play_note(const Note& note, const Recipe& recipe, std::mt19937& random, Sound& sound);

} // namespace zuv::synth
