#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/playhead.h"
#include "engine/audio/sample_time.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zuv {

/// A volume control shared by the voices and the groups inside it. Every group is inside `master`.
enum class MixerGroup : std::uint8_t { master };

/// What to play, and how.
struct Playback {
    AudioClip clip;
    MixerGroup group = MixerGroup::master;
    float volume = 1;
    float pitch = 1; ///< The speed of play: 2 is an octave up.
    bool loop = false;
};

/// Names one playing of a clip. Once that has ended the name is stale, and using it does nothing.
struct Voice {
    std::size_t slot = 0;
    std::uint64_t serial = 0;
};

/// Mixes clips into stereo sound and keeps the audio clock.
///
/// `render` belongs to the sound device's thread and everything else to the main thread. They share only atomics,
/// so neither ever waits for the other, and memory is taken and given back on the main thread alone.
class Mixer {
public:
    static constexpr std::size_t max_voices = 256;
    static constexpr float silent_db = -80;

    /// The audio clock: the samples rendered so far, which makes it the earliest time a voice can still start at.
    [[nodiscard]] SampleTime now() const { return clock_; }

    /// Starts a clip on exactly that sample, or at once if it is past. With `max_voices` in use it is left out.
    Voice play(const Playback& playback, SampleTime start = 0);
    /// Ends a voice without a click. One that has not started yet never will.
    void stop(Voice voice);
    /// True from `play`, while it still waits for its start too, until the clip ends or is stopped.
    [[nodiscard]] bool is_playing(Voice voice) const;
    void set_volume(Voice voice, float volume);
    void set_pitch(Voice voice, float pitch);

    /// The group of that name, which is made inside `parent` at 0 dB when first asked for.
    MixerGroup group(std::string_view name, MixerGroup parent = MixerGroup::master);
    /// From `silent_db` down a group makes no sound at all.
    void set_volume_db(MixerGroup group, float decibels);

    /// Fills the buffer with the next samples and moves the clock past them.
    void render(std::span<float> interleaved_stereo);

private:
    static constexpr std::size_t max_groups = 32;

    /// While `in_use` is clear the whole slot is the main thread's. While it is set, that thread writes only atomics.
    struct Slot {
        std::atomic<bool> in_use = false;
        std::atomic<bool> stopped = false;
        std::atomic<float> volume = 1;
        std::atomic<float> pitch = 1;
        std::uint64_t serial = 0;
        AudioClip clip;
        MixerGroup group = MixerGroup::master;
        bool loop = false;
        SampleTime start = 0;
        bool started = false;
        Playhead playhead;
    };

    struct Group {
        std::string name;
        MixerGroup parent = MixerGroup::master;
        std::atomic<float> gain = 1;
    };

    [[nodiscard]] float gain_of(MixerGroup group) const;
    /// False once the slot's voice is over.
    bool mix(Slot& slot, std::span<float> interleaved_stereo) const;

    std::array<Slot, max_voices> slots_;
    std::array<Group, max_groups> groups_;
    std::size_t group_count_ = 1;
    std::uint64_t voices_played_ = 0;
    std::atomic<SampleTime> clock_ = 0;
    Limiter limiter_;
};

} // namespace zuv
