#pragma once

#include "synth/recipe.h"
#include "synth/sound.h"

namespace zuv::synth {

/// Adds repeats that grow duller as they bounce from side to side.
void add_echo(const Echo& echo, Sound& sound);

/// Adds the reverberation of a soft, wide room. The deep notes stay dry.
void add_room(const Room& room, Sound& sound);

} // namespace zuv::synth
