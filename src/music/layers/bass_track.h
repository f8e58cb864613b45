#pragma once

#include "core/rules/events.h"
#include "engine/scene/component.h"
#include "music/layers/level_analysis.h"
#include "music/layers/world_track_bank.h"

#include <vector>

namespace zuv {

class AudioSourceSequencer;

/// The bass, which is earned in play: the first touch of each group of ability cells adds a note to both halves of
/// the loop, until the reset.
class BassTrackManager : public Component {
public:
    /// With `layerCalculatedBass` all the groups of a ring share a note; without, each group takes the bank's next.
    BassTrackManager(const Level& level, int bass_pack, bool layerCalculatedBass);

    void on_create() override;

private:
    void on_touch(const SpecialAbilityEvent& touch);
    std::size_t clip_number(std::size_t group) const;
    void reset();

    std::vector<PlatformInfo> platforms_;
    WorldTrackBank bank_;
    bool layerCalculatedBass_;
    AudioSourceSequencer* sequencer_ = nullptr;
};

} // namespace zuv
