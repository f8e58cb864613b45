#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "music/music_clock.h"
#include "music/sequencing/attempt_follower.h"

#include <array>
#include <string>
#include <vector>

namespace zuv {

class QueuedSFXManager;

enum class AudioSequencerTrack { KICK, PAD_PULSE, GLITCH, COIN, SNARE, VOICE, BASS };

/// One layer of the music: the clips of each step of the loop. During an attempt it schedules each step while the one
/// before it is current, so step 0 is first heard when the loop comes round. After a death it plays on unheard.
class AudioSourceSequencer : public Component {
public:
    explicit AudioSourceSequencer(AudioSequencerTrack track) : track_(track) {}

    /// Adds a clip to a step. Added to the coming step, it still sounds in this turn of the loop.
    void SetIndividualEntry(const AudioClip& clip, int index) { audioSourceSequence_.at(index).push_back(clip); }
    /// Adds a clip to a step and to the one half a loop later, unless the step already holds one.
    void add_to_both_halves(const AudioClip& clip, int index);
    bool IsIndexOccupied(int index) const { return !audioSourceSequence_.at(index).empty(); }
    /// Empties every step.
    void ResetSequencer();

    void on_create() override;
    void on_step() override;
    int order() const override { return music_scheduling_order; }

private:
    void schedule(const AudioClip& clip);

    AudioSequencerTrack track_;
    std::array<std::vector<AudioClip>, steps_per_loop> audioSourceSequence_;
    QueuedSFXManager* sfxManager_ = nullptr;
    AttemptFollower attempt_;
    bool muted_ = false;
    int currentSegment_ = -1;
    std::size_t alreadyQueued_ = 0; ///< How many of the coming step's clips have been scheduled.
};

/// An empty layer on a new child of `parent`.
AudioSourceSequencer& add_sequencer(Node& parent, std::string name, AudioSequencerTrack track);

} // namespace zuv
