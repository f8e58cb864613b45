#pragma once

#include "engine/audio/audio.h"
#include "engine/platform/scripted_player.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zuv {

/// What a headless game has played, held against a score of the clips that it should have played.
class Recording {
public:
    static constexpr SampleTime forever = std::numeric_limits<SampleTime>::max() / 2;

    /// Records from now on; times are those of the audio clock.
    explicit Recording(ScriptedPlayer& player) : player_(&player), begin_(audio().mixer.now()) {}

    void frames(int count);
    /// Runs whole frames until that time has been heard.
    void until(SampleTime time);

    /// Adds a clip to the score. One that is stopped fades out from then.
    void expect(const std::string& clip, SampleTime start, SampleTime stop = forever);
    /// Adds a loop, which also fades in.
    void expect_loop(const std::string& clip, SampleTime start, SampleTime stop = forever);

    /// Whether every sample is that of the score: so nothing is missing, extra, late, cut short or clipped.
    testing::AssertionResult matches_score() const;
    /// Both channels from the first sample that is not silent, to compare with another recording however late it began.
    std::vector<float> from_first_sound() const;
    /// The highest sample from that time on.
    float peak(SampleTime from = 0) const;
    /// The first sudden bend in the wave that nothing like it surrounds, as a clip that starts or stops dead makes.
    std::optional<SampleTime> first_click() const;

private:
    struct Entry {
        AudioClip clip;
        SampleTime start = 0;
        SampleTime stop = 0;
        bool loop = false;
    };

    SampleTime end() const { return begin_ + std::ssize(heard_) / stereo; }

    ScriptedPlayer* player_;
    SampleTime begin_;
    std::vector<float> heard_;
    std::vector<Entry> score_;
};

} // namespace zuv
