/*
 * Collects the sound of a headless game frame by frame and judges it. The expected clips are mixed
 * here independently of the mixer, with the same fades, and compared sample by sample; sudden
 * bends and peaks are looked for in the recorded wave alone. Samples are interleaved in stereo, so
 * a position in the buffer is twice the distance from the start of the recording, plus the
 * channel.
 */
#include "music/recording.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zuv {
namespace {

float fade(SampleTime since) {
    // The first sample already has 1/duration, and anything before the start is clamped to 0, so a
    // stop that lies ahead takes nothing away.
    return std::clamp(static_cast<float>(since + 1) / Glide::duration, 0.0F, 1.0F);
}

/// Near zero for every wave but the highest: a bend in the wave shows as a spike.
std::vector<double> fourth_differences(const std::vector<float>& heard, int channel) {
    std::vector<double> bends(heard.size() / stereo);
    // The first two and last two values stay 0. Adding to i instead of subtracting from the
    // unsigned size keeps short recordings from wrapping round.
    for (std::size_t i = 2; i + 2 < bends.size(); ++i) {
        const auto at = [&](std::size_t j) { return double{heard[j * stereo + channel]}; };
        bends[i] = at(i - 2) - 4 * at(i - 1) + 6 * at(i) - 4 * at(i + 1) + at(i + 2);
    }
    return bends;
}

} // namespace

void Recording::frames(int count) {
    for (; count > 0; --count) {
        // One frame at a time, since the machine holds the sound of the latest frame only.
        player_->frames();
        const std::vector<float>& sound = player_->machine().frame_sound();
        heard_.insert(heard_.end(), sound.begin(), sound.end());
    }
}

void Recording::until(SampleTime time) {
    // Overshoots by less than a frame, and does nothing for a time already heard.
    while (end() < time) {
        frames(1);
    }
}

void Recording::expect(const std::string& clip, SampleTime start, SampleTime stop) {
    // Pushed before the check, because a failed ASSERT leaves only this function and expect_loop
    // goes on to use the last entry.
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
        // The earliest of three ends: the recording's, the fade's after a stop, and the clip's own
        // unless it loops. forever is half the largest time, so adding the fade cannot overflow.
        const SampleTime last = std::min({end(), stop + Glide::duration, loop ? forever : start + clip->length()});
        for (SampleTime time = std::max(start, begin_); time < last; ++time) {
            const float gain = (loop ? fade(time - start) : 1) * (1 - fade(time - stop)) / 32768;
            const std::int16_t* frame = &clip->samples[(time - start) % clip->length() * clip->channels];
            expected[(time - begin_) * stereo] += gain * frame[0];
            // In a mono clip this is the same sample as the left one.
            expected[(time - begin_) * stereo + 1] += gain * frame[clip->channels - 1];
        }
    }
    for (SampleTime i = 0; i < std::ssize(heard_); ++i) {
        // About a third of one 16-bit step, which leaves room for rounding but not for a different
        // sample.
        if (std::abs(heard_[i] - expected[i]) > 1e-5F) {
            return testing::AssertionFailure()
                   << "heard " << heard_[i] << " for " << expected[i] << " at sample " << begin_ + i / stereo;
        }
    }
    return testing::AssertionSuccess();
}

std::optional<SampleTime> Recording::first_click() const {
    // A click stands far above the 5 ms on both sides of it. The attack of a noise or a drum goes on into its body,
    // and a sharp attack at a low level is not heard.
    constexpr std::size_t window = sample_rate / 200;
    // One displaced sample disturbs five neighbouring bends, at most 4 apart, so this distance
    // keeps a click out of its own surroundings.
    constexpr std::size_t gap = 4;
    constexpr double least_heard = 0.01;
    constexpr double above_surroundings = 20;
    std::optional<SampleTime> first;
    for (int channel = 0; channel < stereo; ++channel) {
        const std::vector<double> bends = fourth_differences(heard_, channel);
        std::vector<double> energy(bends.size() + 1);
        // Running sums with a leading 0: the difference of two entries gives the energy of a
        // window without adding it up again.
        std::transform_inclusive_scan(bends.begin(), bends.end(), energy.begin() + 1, std::plus{},
                                      [](double bend) { return bend * bend; });
        const auto loudness = [&](std::size_t from) {
            return std::sqrt((energy[from + window] - energy[from]) / window);
        };
        for (std::size_t i = window + gap; i + gap + window < bends.size(); ++i) {
            const double surroundings = std::max(loudness(i - gap - window), loudness(i + gap + 1));
            // With surroundings of 0.001 a bend must exceed 0.02; with 0.0001 the floor of 0.01
            // decides.
            if (std::abs(bends[i]) > std::max(least_heard, above_surroundings * surroundings)) {
                const SampleTime at = begin_ + static_cast<SampleTime>(i);
                // Each channel ends at its own first click, and the earlier of the two is kept.
                first = std::min(first.value_or(at), at);
                break;
            }
        }
    }
    return first;
}

std::vector<float> Recording::from_first_sound() const {
    const auto first = std::ranges::find_if(heard_, [](float sample) { return sample != 0; });
    // From the left channel's sample of that moment.
    return {heard_.begin() + (first - heard_.begin()) / stereo * stereo, heard_.end()};
}

float Recording::peak(SampleTime from) const {
    float peak = 0;
    // A time before the recording counts from its start; one after its end gives 0.
    for (SampleTime i = std::max<SampleTime>(from - begin_, 0) * stereo; i < std::ssize(heard_); ++i) {
        peak = std::max(peak, std::abs(heard_[i]));
    }
    return peak;
}

} // namespace zuv
