/*
 * Turns the player's touches on groups of ability cells into bass notes. The groups are found
 * once, in the constructor, and `on_create` makes the sequencer before it adds the listeners that
 * write to it. A group's `activated` flag lets it give one note, until `reset` clears the flags
 * and the sequencer together.
 */
#include "music/layers/bass_track.h"

#include "core/events/events.h"
#include "engine/scene/events.h"
#include "music/sequencing/sequencer.h"

#include <algorithm>

namespace zuv {

BassTrackManager::BassTrackManager(const Level& level, int bass_pack, bool layerCalculatedBass)
    : platforms_(find_bass_groups(level)),
      bank_(WorldTrackBank::load(bass_pack)),
      layerCalculatedBass_(layerCalculatedBass) {}

void BassTrackManager::on_create() {
    sequencer_ = &add_sequencer(node(), "Bass", AudioSequencerTrack::BASS);
    EventsManager::AddListener(this, &BassTrackManager::on_touch);
    EventsManager::AddListener<ResetEvent>(*this, [this] { reset(); });
}

void BassTrackManager::on_touch(const SpecialAbilityEvent& touch) {
    if (touch.overlappedCell == CELL_ID::DEATH || !touch.firstOverlap) {
        return;
    }
    // The search covers exposed cells, so a touch on a cell enclosed within its group finds
    // nothing, as does one on a group that has given its note.
    const auto group = std::ranges::find_if(platforms_, [&](const PlatformInfo& each) {
        return !each.activated && std::ranges::count(each.exposedIndexes, touch.cellIndex) > 0;
    });
    if (group != platforms_.end()) {
        const std::size_t clip = clip_number(group - platforms_.begin()) % WorldTrackBank::bass_clip_count;
        sequencer_->add_to_both_halves(bank_.bassAudioClips[clip], AUDIO_TIME_SETTER::target_step());
        group->activated = true;
    }
}

std::size_t BassTrackManager::clip_number(std::size_t group) const {
    if (!layerCalculatedBass_) {
        // No multiple of the bank's size, so the order of the notes shifts on a level with many groups.
        constexpr std::size_t cycle = 23;
        // Groups 22, 23 and 24 give 22, 0 and 1, which the caller then wraps to the bank's size.
        return group % cycle;
    }
    std::size_t ring_changes = 0;
    // Groups are stored in the order of the rings they began on, so counting the changes numbers
    // those rings without holes: groups on rings 3, 3 and 5 get 0, 0 and 1.
    for (std::size_t index = 1; index <= group; ++index) {
        ring_changes += platforms_[index].layerOccupied != platforms_[index - 1].layerOccupied ? 1 : 0;
    }
    return ring_changes;
}

void BassTrackManager::reset() {
    sequencer_->ResetSequencer();
    // A flag left set would keep its group silent in the next run.
    for (PlatformInfo& group : platforms_) {
        group.activated = false;
    }
}

} // namespace zuv
