#pragma once

#include "engine/audio/clip.h"

#include <array>

namespace zuv {

/// The clips in which the worlds differ.
struct WorldTrackBank {
    static constexpr int bank_count = 10;
    static constexpr std::size_t bass_clip_count = 8;

    /// A number outside the banks gives bank 0.
    static WorldTrackBank load(int number);

    std::array<AudioClip, bass_clip_count> bassAudioClips;
    AudioClip startClip;
};

} // namespace zuv
