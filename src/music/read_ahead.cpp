#include "music/read_ahead.h"

#include "engine/audio/audio.h"

#include <algorithm>
#include <iterator>

namespace zuv {

void LevelSoundsReadAhead::on_create() {
    // The world's own bass and voice are small, and read when its level opens.
    for (const char* folder : {"music", "play"}) {
        std::ranges::copy(audio().clips.names_in(folder), std::back_inserter(names_));
    }
}

void LevelSoundsReadAhead::on_frame() {
    if (next_ == names_.size()) {
        remove();
        return;
    }
    audio().clips.load(names_[next_++]);
}

} // namespace zuv
