#include "music/music_clock.h"

#include "engine/audio/audio.h"
#include "engine/time/game_time.h"

namespace zuv {
namespace {

/// How far ahead the next step is when the count enters a step.
constexpr SampleTime usual_notice = samples_per_step - sample_rate / 10;

/// At this count the next step is 0.01 s past, and starting a sound at once is still better than waiting a whole step.
constexpr int last_early_count = 9;

} // namespace

int AUDIO_TIME_SETTER::target_step() {
    return (next_step() + (fixed_frame_count > last_early_count ? 1 : 0)) % steps_per_loop;
}

void AUDIO_TIME_SETTER::reset_audio_timer() {
    next_sample_time = audio().mixer.now() + usual_notice;
    active_audio_segment = 0;
    fixed_frame_count = 0;
    time_at_paused_start_.reset();
}

void AUDIO_TIME_SETTER::pause_audio_timer(bool currently_paused) {
    if (currently_paused && !time_at_paused_start_) {
        time_at_paused_start_ = audio().mixer.now();
    } else if (!currently_paused && time_at_paused_start_) {
        next_sample_time += audio().mixer.now() - *time_at_paused_start_;
        time_at_paused_start_.reset();
    }
}

void AUDIO_TIME_SETTER::on_step() {
    if (++fixed_frame_count < physics_steps_per_music_step) {
        return;
    }
    fixed_frame_count = 0;
    active_audio_segment = next_step();
    next_sample_time += samples_per_step;

    // The game loses steps when it stalls, and no sound device runs at quite its stated rate.
    const SampleTime now = audio().mixer.now();
    if (game_time().scale() == 1 && (next_sample_time < now || next_sample_time > now + samples_per_step)) {
        next_sample_time = now + usual_notice;
    }
}

} // namespace zuv
