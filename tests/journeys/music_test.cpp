#include "journeys/journey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace zuv {
namespace {

constexpr std::int64_t samples_per_frame = 800;
constexpr std::int64_t loop = 32 * 8640;

/// Both channels of a saved sound, as they lie in the file.
std::vector<std::int16_t> samples_of(const std::filesystem::path& file) {
    constexpr std::size_t header_bytes = 44;
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples((bytes.size() - header_bytes) / sizeof(std::int16_t));
    std::copy(bytes.begin() + header_bytes, bytes.end(), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// The first level, played without a tap, collects three coins in its first loop and touches nothing else, so from
// then on its music is one loop over and over.
TEST(Music, ALevelsLoopRepeatsToTheSampleAfterTenMinutes) {
    const TemporaryFolder folder;
    Journey journey(folder.path());
    const auto early = folder / "early.wav";
    const auto late = folder / "late.wav";
    constexpr int heard_early = 1440;
    constexpr int unheard = 36'000;
    journey.run({"level ../data/levels/world-0/01.txt", "press start", "frames 600",
                 fmt::format("listen {} {}", early.string(), heard_early), fmt::format("frames {}", unheard),
                 fmt::format("listen {} 720", late.string())});

    // Counted in samples of both channels.
    const auto repeats_every = [](const std::vector<std::int16_t>& samples, std::int64_t period) {
        for (std::int64_t i = 0; i + 2 * period < std::ssize(samples); ++i) {
            if (samples[i] != samples[i + 2 * period]) {
                return false;
            }
        }
        return true;
    };
    const std::vector<std::int16_t> first = samples_of(early);
    ASSERT_GT(std::ssize(first), 2 * 2 * loop);
    EXPECT_GT(*std::ranges::max_element(first), 3000);
    EXPECT_TRUE(repeats_every(first, loop));
    // Any shorter repeat would divide the loop by one of its prime factors.
    for (const int factor : {2, 3, 5}) {
        EXPECT_FALSE(repeats_every(first, loop / factor)) << factor;
    }

    const std::vector<std::int16_t> second = samples_of(late);
    const std::int64_t gap = (heard_early + unheard) * samples_per_frame;
    for (std::int64_t i = 0; i < std::ssize(second); ++i) {
        ASSERT_EQ(second[i], first[(2 * gap + i) % (2 * loop)]) << "sample " << i / 2;
    }
}

} // namespace
} // namespace zuv
