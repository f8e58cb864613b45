#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/sample_time.h"

#include <span>

namespace zuv {

/// A value that reaches each new target in a straight line over 10 ms: too fast to hear as a fade, too slow to click.
class Glide {
public:
    static constexpr int duration = sample_rate / 100;

    explicit Glide(float value = 0) : target_(value) {}

    void aim_at(float target) {
        if (target != target_) {
            slope_ = (target - value()) / duration;
            target_ = target;
            remaining_ = duration;
        }
    }

    /// Moves on by one sample.
    float next() {
        if (remaining_ > 0) {
            --remaining_;
        }
        return value();
    }

    [[nodiscard]] float value() const { return target_ - slope_ * static_cast<float>(remaining_); }

private:
    float target_;
    float slope_ = 0;
    int remaining_ = 0;
};

/// A place in a clip that is sounding, and how loud and how fast it moves on.
struct Playhead {
    Glide gain;
    Glide pitch;
    double position = 0;

    /// Adds the next samples of `clip` to the output. False once a clip that does not loop has ended.
    bool mix(const Clip& clip, bool loop, std::span<float> interleaved_stereo);
};

} // namespace zuv
