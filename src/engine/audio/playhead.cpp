/*
 * Adds one clip to the output at any speed, blending neighbouring samples in a straight line. Gain
 * and pitch glide on with each output sample. `position` must lie inside a clip that is not empty,
 * and the end of each pass keeps it there.
 */
#include "engine/audio/playhead.h"

#include <cmath>

namespace zuv {

bool Playhead::mix(const Clip& clip, bool loop, std::span<float> interleaved_stereo) {
    constexpr float full_scale = 32768.0F;
    const SampleTime length = clip.length();
    const auto end = static_cast<double>(length);
    // The last sample blends into the first in a loop, and otherwise into itself, so nothing is
    // read past the end.
    const SampleTime after_last = loop ? 0 : length - 1;
    const int right_channel = clip.channels - 1;

    for (std::size_t i = 0; i + 1 < interleaved_stereo.size(); i += stereo) {
        const auto index = static_cast<SampleTime>(position);
        // Position 2.25 mixes three quarters of sample 2 with one quarter of sample 3.
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const std::int16_t* here = &clip.samples[index * clip.channels];
        const std::int16_t* next = &clip.samples[(index + 1 < length ? index + 1 : after_last) * clip.channels];
        const auto sample = [&](int channel) {
            return static_cast<float>(here[channel]) + fraction * static_cast<float>(next[channel] - here[channel]);
        };
        const float level = gain.next() / full_scale;
        interleaved_stereo[i] += level * sample(0);
        interleaved_stereo[i + 1] += level * sample(right_channel);

        position += pitch.next();
        if (position >= end) {
            if (!loop) {
                return false;
            }
            // A high pitch can jump over a short loop more than once: at length 100, position 250
            // becomes 50.
            position = std::fmod(position, end);
        }
    }
    return true;
}

} // namespace zuv
