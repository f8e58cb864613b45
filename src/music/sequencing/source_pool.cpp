#include "music/sequencing/source_pool.h"

#include "engine/time/game_time.h"
#include "music/mixer_groups.h"

#include <algorithm>

namespace zuv {

AudioSource& AudioSourcePoolManager::RequestAudioSource(const AudioClip& clip) {
    const auto idle = std::ranges::find(loans_, 0, &Loan::steps_left);
    Loan& loan = idle != loans_.end() ? *idle : loans_.emplace_back();
    const SampleTime time_needed = (clip ? clip->length() : 0) + sample_rate / 2;
    loan.steps_left = static_cast<int>(time_needed * steps_per_second / sample_rate);
    loan.source.set_playback({clip, mixer_groups::game()});
    return loan.source;
}

void AudioSourcePoolManager::on_step() {
    for (Loan& loan : loans_) {
        if (loan.steps_left > 0 && --loan.steps_left == 0) {
            loan.source.stop();
        }
    }
}

} // namespace zuv
