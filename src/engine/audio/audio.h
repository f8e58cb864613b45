#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"

#include <filesystem>

namespace zuv {

/// The mixer and the clips it plays. There is one at a time (`audio()`), and it must outlive the scenes.
class Audio {
public:
    explicit Audio(std::filesystem::path sounds_folder);
    ~Audio();

    Mixer mixer;
    ClipLibrary clips;
};

Audio& audio();

} // namespace zuv
