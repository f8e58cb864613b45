/*
 * Rounds the samples to 16 bits and writes them behind a header that is copied to the file
 * straight from memory. That works only while the struct has the layout and byte order of the
 * format, which the assertion below checks.
 */
#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

namespace zuv {
namespace {

using Tag = std::array<char, 4>;

// The order and widths of the fields are the file format. The fields preset to 0 depend on the
// sound and are filled in by `header_for`.
struct WavHeader {
    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t bytes_to_end = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t format_bytes = 16;
    std::uint16_t is_integer_pcm = 1;
    std::uint16_t channels = 0;
    std::uint32_t rate = sample_rate;
    std::uint32_t bytes_per_second = 0;
    std::uint16_t bytes_per_frame = 0;
    std::uint16_t bits_per_sample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t data_bytes = 0;
};
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little, "Written as it lies in memory");

WavHeader header_for(std::uint32_t data_bytes, int channels) {
    const auto frame_bytes = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    // Counts what follows this field, so the first 8 bytes are left out: 9600 bytes of data give
    // 44 - 8 + 9600 = 9636.
    return {.bytes_to_end = static_cast<std::uint32_t>(sizeof(WavHeader) - offsetof(WavHeader, wave) + data_bytes),
            .channels = static_cast<std::uint16_t>(channels),
            .bytes_per_second = static_cast<std::uint32_t>(sample_rate * frame_bytes),
            .bytes_per_frame = frame_bytes,
            .data_bytes = data_bytes};
}

// Full scale is lopsided: -1 becomes -32768, but 1 would become 32768, one too many for 16 bits,
// and is clamped to 32767.
std::int16_t to_pcm(float sample) {
    return static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768.0F), -32768L, 32767L));
}

} // namespace

bool write_wav(const std::filesystem::path& file, std::span<const float> samples, int channels) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), to_pcm);
    const WavHeader header = header_for(static_cast<std::uint32_t>(std::span(pcm).size_bytes()), channels);

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pcm.data()), header.data_bytes);
    // Closing writes out what is still buffered, so a full disk shows in the result. A file that
    // did not open has failed already, and the writes above did nothing.
    out.close();
    return out.good();
}

} // namespace zuv
