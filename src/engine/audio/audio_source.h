#pragma once

#include "engine/audio/mixer.h"

namespace zuv {

/// Plays one clip at a time, and remembers how. As a member of a component it falls silent with its owner.
class AudioSource {
public:
    explicit AudioSource(Playback playback = {}) : playback_(std::move(playback)) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { stop(); }

    /// Both hold from the next `play`.
    void set_playback(Playback playback) { playback_ = std::move(playback); }
    void set_clip(AudioClip clip) { playback_.clip = std::move(clip); }
    /// Both hold at once.
    void set_volume(float volume);
    void set_pitch(float pitch);

    /// Ends what was playing, and plays the clip from its beginning at `start` on the audio clock, or now if later.
    void play(SampleTime start = 0);
    /// Also cancels a start that is still to come.
    void stop();
    /// Also while it waits for its start.
    [[nodiscard]] bool is_playing() const;

private:
    Playback playback_;
    Voice voice_;
};

} // namespace zuv
