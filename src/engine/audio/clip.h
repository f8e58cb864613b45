#pragma once

#include "engine/audio/sample_time.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zuv {

/// A sound in memory, at the mixer's sample rate.
struct Clip {
    int channels = 1;
    std::vector<std::int16_t> samples; ///< Interleaved when there are two channels.

    [[nodiscard]] SampleTime length() const { return std::ssize(samples) / channels; }
};

/// A clip shared between all who play it. An empty one plays as silence.
using AudioClip = std::shared_ptr<const Clip>;

/// The WAV files of a folder, each read once, when it is first asked for.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The clip in `name`.wav. Empty, with one error in the log, unless that is 16-bit mono or stereo at 48 kHz.
    AudioClip load(const std::string& name);
    /// The names of the clips in a folder of the library, such as "music", as `load` takes them, in order.
    std::vector<std::string> names_in(const std::string& folder) const;
    /// Lets go of the clips whose names begin with `folder`, but not with `kept`, that nobody holds any longer; they
    /// are read again when next asked for.
    void forget_unused(const std::string& folder, const std::string& kept);

private:
    std::filesystem::path folder_;
    std::map<std::string, AudioClip> clips_;
};

} // namespace zuv
