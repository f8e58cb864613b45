// Measures the clips that the build rendered, as the game loads them.
#include "engine/audio/clip.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <regex>

namespace zuv {
namespace {

const std::filesystem::path folder = "../data/sounds";
const std::regex loops(".*/(drone|submenu_.|details|speed|hover)");
const std::regex unpitched(".*/glitch_.");
/// Drums and bursts of noise: their strongest tone is in the scale, but much of the rest is noise.
const std::regex noisy(".*/(snare|kick|kick_soft|death|firework.*)");

std::vector<std::string> all_clips() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) {
            names.push_back(file.path().lexically_relative(folder).replace_extension());
        }
    }
    EXPECT_GT(names.size(), 150);
    return names;
}

/// The left channel, from -1 to 1.
std::vector<double> wave_of(const std::string& name) {
    const AudioClip clip = ClipLibrary(folder).load(name);
    std::vector<double> wave;
    for (SampleTime i = 0; clip && i < clip->length(); ++i) {
        wave.push_back(clip->samples[i * clip->channels] / 32768.0);
    }
    return wave;
}

void fourier_transform(std::vector<std::complex<double>>& values) {
    std::vector<std::complex<double>> next(values.size());
    const std::size_t half = values.size() / 2;
    for (std::size_t stride = half; stride > 0; stride /= 2) {
        for (std::size_t first = 0; first < half; first += stride) {
            const auto turn =
                std::polar(1.0, -std::numbers::pi * static_cast<double>(first) / static_cast<double>(half));
            for (std::size_t i = first; i < first + stride; ++i) {
                const auto odd = turn * values[first + i + stride];
                next[i] = values[first + i] + odd;
                next[i + half] = values[first + i] - odd;
            }
        }
        values.swap(next);
    }
}

struct Spectrum {
    static constexpr std::size_t size = 32768;
    static constexpr std::size_t thinning = 6;

    explicit Spectrum(const std::vector<double>& wave) {
        std::vector<std::complex<double>> values(size);
        for (std::size_t i = 0; i < std::min(wave.size(), size * thinning); ++i) {
            values[i / thinning] += wave[i];
        }
        fourier_transform(values);
        for (std::size_t bin = 0; bin < size / 2; ++bin) {
            power.push_back(std::norm(values[bin]));
        }
    }

    static double hertz(std::size_t bin) { return static_cast<double>(bin) * sample_rate / (size * thinning); }
    [[nodiscard]] double strongest() const { return hertz(std::ranges::max_element(power) - power.begin()); }

    std::vector<double> power;
};

/// How far a frequency is from the nearest note of D major pentatonic.
double cents_off_the_scale(double hertz) {
    constexpr double d = 293.6648;
    double nearest = 1200;
    for (const int semitones : {0, 2, 4, 7, 9}) {
        nearest = std::min(nearest, std::abs(std::remainder(1200 * std::log2(hertz / d) - 100 * semitones, 1200)));
    }
    return nearest;
}

TEST(Sounds, PitchedClipsAreInTheOneScale) {
    for (const std::string& name : all_clips()) {
        if (std::regex_match(name, unpitched)) {
            continue;
        }
        const Spectrum spectrum(wave_of(name));
        // A drum's pitch falls into its note, which leaves the strongest tone a little sharp.
        const bool is_noisy = std::regex_match(name, noisy);
        EXPECT_LT(cents_off_the_scale(spectrum.strongest()), is_noisy ? 40 : 15)
            << name << ": " << spectrum.strongest() << " Hz";
        if (is_noisy) {
            continue;
        }

        // A short, deep note is a broad peak, so this finds wrong notes in chords and tunes only above the bass.
        double all = 0;
        double stray = 0;
        for (std::size_t bin = 1; bin < spectrum.power.size(); ++bin) {
            const double hertz = Spectrum::hertz(bin);
            all += spectrum.power[bin];
            stray += hertz > 200 && cents_off_the_scale(hertz) > 70 ? spectrum.power[bin] : 0;
        }
        EXPECT_LT(stray / all, 0.12) << name;
    }
}

TEST(Sounds, CoinNotesAndPadTonesRise) {
    for (const auto& [family, count] : {std::pair{"coin", 27}, {"pad", 8}}) {
        double below = 0;
        for (int index = 0; index < count; ++index) {
            const double pitch = Spectrum(wave_of(fmt::format("music/{}_{}", family, index))).strongest();
            EXPECT_GT(pitch, below * 1.1) << family << ' ' << index;
            below = pitch;
        }
    }
}

TEST(Sounds, NoClipClicksAtEitherEndOrSitsOffCentreAndLoopsAreSeamless) {
    for (const std::string& name : all_clips()) {
        std::vector<double> wave = wave_of(name);
        ASSERT_GT(wave.size(), 4800) << name;
        // A wave off centre thumps when it starts and stops, and takes headroom from the mix.
        EXPECT_LT(std::abs(std::reduce(wave.begin(), wave.end()) / static_cast<double>(wave.size())), 1e-3) << name;
        if (!std::regex_match(name, loops)) {
            EXPECT_LT(std::abs(wave[0]) + std::abs(wave[1]), 0.003) << name;
            EXPECT_TRUE(std::all_of(wave.end() - 48, wave.end(), [](double x) { return std::abs(x) < 1e-4; })) << name;
            continue;
        }
        // With the seam moved to the middle, the wave bends no more sharply there than in the 20 ms around it.
        const std::size_t seam = 480;
        std::ranges::rotate(wave, wave.end() - seam);
        double at_seam = 0;
        double nearby = 0;
        for (std::size_t i = 1; i < 2 * seam; ++i) {
            double& sharpest = i == seam - 1 || i == seam ? at_seam : nearby;
            sharpest = std::max(sharpest, std::abs(wave[i - 1] - 2 * wave[i] + wave[i + 1]));
        }
        EXPECT_LE(at_seam, 1.2 * nearby) << name;
    }
}

} // namespace
} // namespace zuv
