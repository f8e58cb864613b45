#pragma once

#include "engine/audio/audio.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace zuv {

/// The clips `name`_0, `name`_1 and so on.
template <std::size_t count>
std::array<AudioClip, count> load_clip_family(std::string_view name) {
    std::array<AudioClip, count> clips;
    for (std::size_t index = 0; index < count; ++index) {
        clips[index] = audio().clips.load(fmt::format("{}_{}", name, index));
    }
    return clips;
}

} // namespace zuv
