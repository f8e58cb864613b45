#include "music/read_ahead.h"

#include "engine/audio/audio.h"

namespace zuv {

void MusicReadAhead::on_create() {
    names_ = audio().clips.names_in("music");
}

void MusicReadAhead::on_frame() {
    if (next_ == names_.size()) {
        remove();
        return;
    }
    audio().clips.load(names_[next_++]);
}

} // namespace zuv
