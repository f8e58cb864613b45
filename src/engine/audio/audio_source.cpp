/*
 * Passes each call to the mixer under the voice of the last `play`; volume and pitch also go into
 * `playback_`, so they carry over to the next one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace zuv {

void AudioSource::set_volume(float volume) {
    playback_.volume = volume;
    audio().mixer.set_volume(voice_, volume);
}

void AudioSource::set_pitch(float pitch) {
    playback_.pitch = pitch;
    audio().mixer.set_pitch(voice_, pitch);
}

void AudioSource::play(SampleTime start) {
    // The handle is about to be overwritten, and without it the old voice could no longer be
    // stopped.
    stop();
    voice_ = audio().mixer.play(playback_, start);
}

void AudioSource::stop() {
    audio().mixer.stop(voice_);
}

bool AudioSource::is_playing() const {
    return audio().mixer.is_playing(voice_);
}

} // namespace zuv
