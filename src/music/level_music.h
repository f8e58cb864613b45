#pragma once

#include "core/level/level.h"
#include "engine/scene/singleton.h"

namespace zuv {

/// Gives the game scene its music clock, its sounds and the builder of its music.
void add_level_music(Node& scene);

/// Builds the layers of a level's music: the kick, the glitches and the start voice, which are always there, and the
/// empty ones that play fills.
class AudioInitialization : public SceneSingleton<AudioInitialization> {
public:
    void OnLevelGenerated(const Level& level);
};

} // namespace zuv
