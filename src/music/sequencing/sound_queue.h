#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace zuv {

/// Watches over pooled sources for one music step from when they were scheduled, so that a pause can stop them and
/// its end can schedule them again, as far ahead as they were.
class QueuedSFXManager : public Component {
public:
    /// Schedules the source for `start`.
    void QueueAudioSource(AudioSource& source, SampleTime start);

    void on_create() override;
    void on_step() override;

private:
    struct ScheduledAudioSource {
        AudioSource* audioSource = nullptr; ///< The pool lends it for longer than it stays here.
        SampleTime targetEndTime = 0;       ///< The end of its wait.
        int steps_left = 0;
    };

    void pause();
    void resume();

    std::vector<ScheduledAudioSource> queuedAudioSources_;
    std::optional<SampleTime> paused_at_;
};

} // namespace zuv
