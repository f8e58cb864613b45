#pragma once

#include "engine/audio/mixer.h"

#include <chrono>

namespace zuv {

/// Plays a mixer on the default sound device. Without one it warns and keeps the mixer's clock running in silence.
class SoundDevice {
public:
    explicit SoundDevice(Mixer& mixer);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Once a frame. It has work only when there is no device.
    void keep_time();

private:
    Mixer& mixer_;
    std::uint32_t device_ = 0;
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    SampleTime clock_at_opening_;
};

} // namespace zuv
