#pragma once

#include "engine/audio/sample_time.h"

#include <filesystem>
#include <span>

namespace zuv {

/// Saves interleaved samples between -1 and 1 as a 16-bit WAV file at 48 kHz. False when the file cannot be written.
[[nodiscard]] bool write_wav(const std::filesystem::path& file, std::span<const float> samples, int channels = stereo);

} // namespace zuv
