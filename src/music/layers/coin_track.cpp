/*
 * Writes collected coins into the loop as notes, with a snare or a chord when the step calls for
 * one. The constructor loads the clips and settles two chords from the level's analysis, one for
 * each half of the disc. `on_create` makes the three sequencers before it listens for coins, since
 * `on_coin` writes to them unchecked. A reset empties the sequencers, while the chords stay as
 * they are.
 */
#include "music/layers/coin_track.h"

#include "core/events/events.h"
#include "core/level/disc_grid.h"
#include "effects/particles/player_particles.h"
#include "engine/audio/audio.h"
#include "engine/scene/events.h"
#include "music/clip_family.h"
#include "music/sequencing/sequencer.h"

namespace zuv {
namespace {

using COIN_TYPE = CoinAddedToTrackEvent::COIN_TYPE;

constexpr int half_bar = 8;
constexpr int chord_step_in_half_bar = 6;

/// The root and fifth, and the tone of each band that is busy enough.
std::vector<AudioClip> GetAudioClipsToUse(const PadPulseLevelAnalysis::Shares& shares) {
    constexpr float threshold = 0.3F;
    const auto tones = load_clip_family<PadPulseLevelAnalysis::band_count>("music/pad");
    std::vector chord{audio().clips.load("music/pad_base")};
    for (std::size_t band = 0; band < tones.size(); ++band) {
        // Shares are measured against the busiest band of the same half: bands with 20, 8 and 4
        // solid columns have shares of 1, 0.4 and 0.2, so the first two add their tones and the
        // third does not.
        if (shares[band] >= threshold) {
            chord.push_back(tones[band]);
        }
    }
    return chord;
}

} // namespace

CoinTrackManager::CoinTrackManager(const Level& level)
    : masterSynthBank_(load_clip_family<GlobalSettings::MAX_LAYERS>("music/coin")),
      snareClip_(audio().clips.load("music/snare")) {
    const auto analysis = PadPulseLevelAnalysis::AnalyseLevelForMelodies(level);
    chord_a_ = GetAudioClipsToUse(analysis.percentagePerChordA);
    chord_b_ = GetAudioClipsToUse(analysis.percentagePerChordB);
}

void CoinTrackManager::on_create() {
    coins_ = &add_sequencer(node(), "Coins", AudioSequencerTrack::COIN);
    snare_ = &add_sequencer(node(), "Snare", AudioSequencerTrack::SNARE);
    padPulse_ = &add_sequencer(node(), "Pad", AudioSequencerTrack::PAD_PULSE);
    EventsManager::AddListener(this, &CoinTrackManager::on_coin);
    EventsManager::AddListener<ResetEvent>(*this, [this] {
        for (AudioSourceSequencer* layer : {coins_, snare_, padPulse_}) {
            layer->ResetSequencer();
        }
    });
}

void CoinTrackManager::on_coin(const OnCoinCollect& coin) {
    // Read once, so that the coin's note and the snare or chord it brings land on the same step.
    const int step = AUDIO_TIME_SETTER::target_step();
    // The ring the coin lies on picks its note.
    coins_->SetIndividualEntry(masterSynthBank_.at(Utilities::ConvertIndexToLayer(coin.index)), step);

    COIN_TYPE type = COIN_TYPE::NORMAL;
    // Steps 0, 8 and 16 bring the snare, and steps 6, 14 and 22 a chord.
    if (step % half_bar == 0) {
        snare_->add_to_both_halves(snareClip_, step);
        type = COIN_TYPE::SNARE;
    } else if (step % half_bar == chord_step_in_half_bar) {
        add_chord(step);
        type = COIN_TYPE::PAD_PULSE;
    }
    // The last coin still adds its snare or chord above; just the type told to the listeners is
    // replaced.
    if (coin.finalCoin) {
        if (auto* particles = player_particles::find()) {
            particles->end_of_level_fireworks();
        }
        type = COIN_TYPE::FINAL;
    }
    EventsManager::Raise(CoinAddedToTrackEvent{type, coin.location});
}

void CoinTrackManager::add_chord(int step) {
    // Asked once, before the loop, so that the chord goes in whole or not at all.
    if (!padPulse_->IsIndexOccupied(step)) {
        // Half-bars take turns with the chords: step 6 lies in half-bar 0 and takes `chord_a_`,
        // step 14 in half-bar 1 and takes `chord_b_`.
        for (const AudioClip& clip : step / half_bar % 2 == 0 ? chord_a_ : chord_b_) {
            padPulse_->SetIndividualEntry(clip, step);
        }
    }
}

} // namespace zuv
