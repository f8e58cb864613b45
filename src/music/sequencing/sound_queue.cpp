#include "music/sequencing/sound_queue.h"

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/scene/events.h"
#include "music/music_clock.h"

namespace zuv {

void QueuedSFXManager::QueueAudioSource(AudioSource& source, SampleTime start) {
    source.play(start);
    queuedAudioSources_.push_back({&source, start, physics_steps_per_music_step});
}

void QueuedSFXManager::on_create() {
    EventsManager::AddListener<PauseEvent>(*this,
                                           [this](const PauseEvent& event) { event.paused ? pause() : resume(); });
    EventsManager::AddListener<ResetEvent>(*this, [this] {
        queuedAudioSources_.clear();
        paused_at_.reset();
    });
}

void QueuedSFXManager::on_step() {
    for (ScheduledAudioSource& queued : queuedAudioSources_) {
        --queued.steps_left;
    }
    std::erase_if(queuedAudioSources_, [](const ScheduledAudioSource& queued) { return queued.steps_left == 0; });
}

void QueuedSFXManager::pause() {
    paused_at_ = paused_at_.value_or(audio().mixer.now());
    for (const ScheduledAudioSource& queued : queuedAudioSources_) {
        queued.audioSource->stop();
    }
}

void QueuedSFXManager::resume() {
    if (!paused_at_) {
        return;
    }
    const SampleTime paused_for = audio().mixer.now() - *paused_at_;
    paused_at_.reset();
    for (ScheduledAudioSource& queued : queuedAudioSources_) {
        queued.targetEndTime += paused_for;
        queued.audioSource->play(queued.targetEndTime);
    }
}

} // namespace zuv
