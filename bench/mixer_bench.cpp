#include "engine/audio/mixer.h"

#include <benchmark/benchmark.h>

namespace zuv {
namespace {

/// One buffer of the sound device, which lasts 10,667 microseconds, loud enough to keep the limiter at work.
void mix_40_voices(benchmark::State& state) {
    constexpr int buffer_samples = 512;
    Mixer mixer;
    const MixerGroup group = mixer.group("inner", mixer.group("outer"));
    for (int voice = 0; voice < 40; ++voice) {
        auto clip = std::make_shared<const Clip>(Clip{stereo, std::vector<std::int16_t>(stereo * sample_rate, 1000)});
        mixer.play({.clip = clip, .group = group, .pitch = 1 + 0.01F * static_cast<float>(voice), .loop = true});
    }
    std::array<float, stereo * buffer_samples> buffer{};
    for ([[maybe_unused]] auto round : state) {
        mixer.render(buffer);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(mix_40_voices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zuv
