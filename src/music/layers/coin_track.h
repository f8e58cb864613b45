#pragma once

#include "core/level/global_settings.h"
#include "core/rules/events.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "music/layers/level_analysis.h"

#include <array>
#include <vector>

namespace zuv {

class AudioSourceSequencer;

/// Makes every collected coin a note of the loop, until the reset. A coin that falls on a half-bar brings the snare
/// with it, and one that falls two steps before brings a chord.
class CoinTrackManager : public Component {
public:
    explicit CoinTrackManager(const Level& level);

    void on_create() override;

private:
    void on_coin(const OnCoinCollect& coin);
    void add_chord(int step);

    std::array<AudioClip, GlobalSettings::MAX_LAYERS> masterSynthBank_;
    AudioClip snareClip_;
    std::vector<AudioClip> chord_a_;
    std::vector<AudioClip> chord_b_;
    AudioSourceSequencer* coins_ = nullptr;
    AudioSourceSequencer* snare_ = nullptr;
    AudioSourceSequencer* padPulse_ = nullptr;
};

} // namespace zuv
