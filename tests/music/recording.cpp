#include "music/recording.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

float fade(SampleTime since) {
    return std::clamp(static_cast<float>(since + 1) / Glide::duration, 0.0F, 1.0F);
}

} // namespace

void Recording::frames(int count) {
    for (; count > 0; --count) {
        player_->frames();
        const std::vector<float>& sound = player_->machine().frame_sound();
        heard_.insert(heard_.end(), sound.begin(), sound.end());
    }
}

void Recording::until(SampleTime time) {
    while (end() < time) {
        frames(1);
    }
}

void Recording::expect(const std::string& clip, SampleTime start, SampleTime stop) {
    score_.push_back({audio().clips.load(clip), start, stop});
    ASSERT_TRUE(score_.back().clip) << clip;
}

void Recording::expect_loop(const std::string& clip, SampleTime start, SampleTime stop) {
    expect(clip, start, stop);
    score_.back().loop = true;
}

testing::AssertionResult Recording::matches_score() const {
    std::vector<float> expected(heard_.size());
    for (const auto& [clip, start, stop, loop] : score_) {
        const SampleTime last = std::min({end(), stop + Glide::duration, loop ? forever : start + clip->length()});
        for (SampleTime time = std::max(start, begin_); time < last; ++time) {
            const float gain = (loop ? fade(time - start) : 1) * (1 - fade(time - stop)) / 32768;
            const std::int16_t* frame = &clip->samples[(time - start) % clip->length() * clip->channels];
            expected[(time - begin_) * stereo] += gain * frame[0];
            expected[(time - begin_) * stereo + 1] += gain * frame[clip->channels - 1];
        }
    }
    for (SampleTime i = 0; i < std::ssize(heard_); ++i) {
        if (std::abs(heard_[i] - expected[i]) > 1e-5F) {
            return testing::AssertionFailure()
                   << "heard " << heard_[i] << " for " << expected[i] << " at sample " << begin_ + i / stereo;
        }
    }
    return testing::AssertionSuccess();
}

float Recording::peak(SampleTime from) const {
    float peak = 0;
    for (SampleTime i = std::max<SampleTime>(from - begin_, 0) * stereo; i < std::ssize(heard_); ++i) {
        peak = std::max(peak, std::abs(heard_[i]));
    }
    return peak;
}

} // namespace zuv
