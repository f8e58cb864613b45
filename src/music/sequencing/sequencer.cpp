/*
 * Turns a table of clips per step into sounds queued ahead on the audio clock. Each physics step,
 * after the music clock has moved, a sequencer looks at the coming step, takes a pooled source for
 * each clip not yet scheduled and queues it for that step's start.
 */
#include "music/sequencing/sequencer.h"

#include "core/events/events.h"
#include "effects/effects_manager.h"
#include "engine/scene/events.h"
#include "music/sequencing/sound_queue.h"
#include "music/sequencing/source_pool.h"

namespace zuv {
namespace {

void show_beat(AudioSequencerTrack track) {
    if (track == AudioSequencerTrack::KICK) {
        EFFECTS_MANAGER::kick_effect();
    } else if (track == AudioSequencerTrack::SNARE) {
        EFFECTS_MANAGER::snare_effect();
    } else if (track == AudioSequencerTrack::GLITCH) {
        EFFECTS_MANAGER::glitch_effect();
    }
}

} // namespace

// Only `index` itself is checked for a clip. The other half wraps round: 20 goes with 4.
void AudioSourceSequencer::add_to_both_halves(const AudioClip& clip, int index) {
    if (!IsIndexOccupied(index)) {
        SetIndividualEntry(clip, index);
        SetIndividualEntry(clip, (index + steps_per_loop / 2) % steps_per_loop);
    }
}

void AudioSourceSequencer::ResetSequencer() {
    for (std::vector<AudioClip>& step : audioSourceSequence_) {
        step.clear();
    }
    // The count indexes the step just emptied; left as it was, it would skip clips added there
    // next.
    alreadyQueued_ = 0;
}

void AudioSourceSequencer::on_create() {
    sfxManager_ = &node().add<QueuedSFXManager>();
    // -1 matches no step, so the attempt's first physics step starts a fresh count.
    EventsManager::AddListener<GameStartEvent>(*this, [this] { currentSegment_ = -1; });
    EventsManager::AddListener<mute_music>(*this, [this] { muted_ = true; });
    EventsManager::AddListener<ResetEvent>(*this, [this] { muted_ = false; });
}

void AudioSourceSequencer::on_step() {
    if (!attempt_.under_way()) {
        return;
    }
    if (currentSegment_ != AUDIO_TIME_SETTER::active_audio_segment) {
        currentSegment_ = AUDIO_TIME_SETTER::active_audio_segment;
        alreadyQueued_ = 0;
    }
    const std::vector<AudioClip>& coming = audioSourceSequence_[AUDIO_TIME_SETTER::next_step()];
    // Runs in every physics step, not just when the step changes, so a clip added late is still
    // found, and the count keeps earlier ones from being queued twice.
    while (alreadyQueued_ < coming.size()) {
        schedule(coming[alreadyQueued_++]);
    }
}

void AudioSourceSequencer::schedule(const AudioClip& clip) {
    AudioSource& source = AudioSourcePoolManager::Instance()->RequestAudioSource(clip);
    // The mute is read at scheduling, so it applies to clips from here on.
    source.set_volume(muted_ ? 0 : 1);
    // Coins sound half a step late, by 4320 samples or 0.09 s, between the other layers' steps.
    const SampleTime offset = track_ == AudioSequencerTrack::COIN ? samples_per_step / 2 : 0;
    sfxManager_->QueueAudioSource(source, AUDIO_TIME_SETTER::next_sample_time + offset);
    show_beat(track_);
}

AudioSourceSequencer& add_sequencer(Node& parent, std::string name, AudioSequencerTrack track) {
    return parent.add_child(std::move(name)).add<AudioSourceSequencer>(track);
}

} // namespace zuv
