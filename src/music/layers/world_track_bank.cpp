#include "music/layers/world_track_bank.h"

#include "core/level/global_settings.h"
#include "engine/audio/audio.h"
#include "music/clip_family.h"

#include <fmt/format.h>

namespace zuv {

WorldTrackBank WorldTrackBank::load(int number) {
    const bool exists = number >= 0 && number < bank_count;
    const std::string folder = fmt::format("{}{}/", GlobalSettings::WORLD_AUDIO_PACK_DIRECTORY, exists ? number : 0);
    // Only the world being played needs its bank; another world's is read again on its first level, as at the start.
    audio().clips.forget_unused(GlobalSettings::WORLD_AUDIO_PACK_DIRECTORY, folder);
    return {load_clip_family<bass_clip_count>(folder + "bass"), audio().clips.load(folder + "start")};
}

} // namespace zuv
