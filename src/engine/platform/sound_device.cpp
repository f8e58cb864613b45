/*
 * Lets SDL's audio callback pull samples from the mixer, or, when no device opens, advances the
 * mixer by hand against the steady clock. The constructor settles which of the two it is:
 * keep_time renders only while device_ is zero, so the two never both drive the mixer. The mixer
 * must outlive this object, because the callback holds a bare pointer to it.
 */
#include "engine/platform/sound_device.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace zuv {
namespace {

constexpr int buffer_samples = 512;

void fill_buffer(void* mixer, Uint8* bytes, int size) {
    // SDL counts bytes over all channels: 512 samples in stereo are 4096 bytes, so 1024 floats.
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// The sound library writes its own complaints to the terminal while it looks for a card; on a machine without one
/// that is several lines before our single warning. They go to the debug log instead.
void alsa_to_debug_log(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    spdlog::debug("sound library: {} ({}:{} {}, error {})", message.data(), file, line, function, error);
}

} // namespace

SoundDevice::SoundDevice(Mixer& mixer) : mixer_(mixer), clock_at_opening_(mixer.now()) {
    const SDL_AudioSpec wanted{.freq = sample_rate,
                               .format = AUDIO_F32SYS,
                               .channels = stereo,
                               .samples = buffer_samples,
                               .callback = &fill_buffer,
                               .userdata = &mixer};
    snd_lib_error_set_handler(&alsa_to_debug_log);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // With no place given for an obtained format, SDL converts behind the scenes and the
        // callback still gets what was asked for.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (device_ == 0) {
        spdlog::warn("No sound device, so the game is silent: {}", SDL_GetError());
    } else {
        // SDL opens a device paused, so the callback starts only here.
        SDL_PauseAudioDevice(device_, 0);
    }
}

SoundDevice::~SoundDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

void SoundDevice::keep_time() {
    if (device_ != 0) {
        return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - opened_;
    const SampleTime due = clock_at_opening_ + static_cast<SampleTime>(elapsed.count() * sample_rate);
    std::array<float, buffer_samples * stereo> unheard;
    // Only whole buffers are rendered: 1300 samples behind, it renders 512 twice and leaves 276
    // for a later call.
    while (mixer_.now() + buffer_samples <= due) {
        mixer_.render(unheard);
    }
}

} // namespace zuv
