#pragma once

#include "engine/audio/sample_time.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace zuv {

/// The music is a loop of steps, each a sixteenth note of 0.18 s.
inline constexpr int steps_per_loop = 32;
inline constexpr int physics_steps_per_music_step = 18;
inline constexpr SampleTime samples_per_step = 8640;

/// In each physics step the clock moves before anything reads it, and sound is scheduled once play has added to it.
inline constexpr int music_clock_order = -1000;
inline constexpr int music_scheduling_order = 1000;

/// The clock of the music. It counts the loop's steps in physics steps, so they stop with the game, and keeps the time
/// of the next step on the audio clock, which never stops. The music sounds 0.1 s ahead of the count.
class AUDIO_TIME_SETTER : public SceneSingleton<AUDIO_TIME_SETTER> {
public:
    /// When the step after the current one starts.
    static inline SampleTime next_sample_time = 0;
    /// The current step of the loop.
    static inline int active_audio_segment = 0;
    /// The physics steps that have passed in it.
    static inline int fixed_frame_count = 0;

    /// The step that starts at `next_sample_time`.
    static int next_step() { return (active_audio_segment + 1) % steps_per_loop; }
    /// The step on which something that happens now should sound: the next, unless that is too long past.
    static int target_step();

    /// Starts the loop again from step 0.
    void reset_audio_timer();
    /// The end of a pause moves the music later by its length. A repeated pause and an unpaired resume do nothing.
    void pause_audio_timer(bool currently_paused);

    void on_create() override { reset_audio_timer(); }
    void on_step() override;
    int order() const override { return music_clock_order; }

private:
    std::optional<SampleTime> time_at_paused_start_;
};

} // namespace zuv
