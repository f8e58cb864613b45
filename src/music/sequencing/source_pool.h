#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

#include <deque>

namespace zuv {

/// Lends an audio source for each clip of play, and takes it back, whatever it is doing, half a second of game time
/// after the clip should have ended. So a game that runs far ahead of the audio clock makes no sound.
class AudioSourcePoolManager : public SceneSingleton<AudioSourcePoolManager> {
public:
    /// A source set up for that clip in the game's mixer group, at full volume. The pool grows when it has to.
    AudioSource& RequestAudioSource(const AudioClip& clip);

    void on_step() override;

private:
    static constexpr std::size_t initialPoolSize = 40;

    struct Loan {
        AudioSource source;
        int steps_left = 0; ///< 0 while the source is idle.
    };

    std::deque<Loan> loans_{initialPoolSize};
};

} // namespace zuv
