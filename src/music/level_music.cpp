/*
 * Sets up a level's music in two stages. When the scene is built, `add_level_music` puts the
 * clock, the source pool, the one-shot effects and the layer builder on one node. For each
 * generated level the builder then clears that node's children and adds new layers: sequencers
 * filled here, and the bass and coin managers, which are handed the level. Sequencers read the
 * shared clock and draw on the pool, so both must exist before an attempt starts.
 */
#include "music/level_music.h"

#include "core/disc/level_generator.h"
#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "engine/audio/audio.h"
#include "engine/scene/events.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "music/clip_family.h"
#include "music/layers/bass_track.h"
#include "music/layers/coin_track.h"
#include "music/layers/level_analysis.h"
#include "music/layers/world_track_bank.h"
#include "music/music_clock.h"
#include "music/on_screen_beat.h"
#include "music/sequencing/sequencer.h"
#include "music/sequencing/source_pool.h"
#include "music/sound_effects.h"
#include "state/levels/worlds.h"

#include <string_view>

namespace zuv {
namespace {

/// A clip and the steps of the loop on which it plays.
struct SequenceDefinition {
    const char* clip;
    // Needs a character for each of the 32 steps, as `add_kick` reads that many; only 'x' plays.
    std::string_view sequence;
};

// clang-format off
constexpr SequenceDefinition kickTrack[] = {
    {"music/kick",      "x...x...x...x...x...x...x...x..."},
    {"music/kick_soft", "...........x.......x.......x...."},
};
// clang-format on

constexpr int glitch_clip_count = 8;
constexpr int start_voice_step = 30;
constexpr bool layerCalculatedBass = false;

// The two patterns never meet: the soft kick falls on steps 11, 19 and 27, each one step before a
// main kick on 12, 20 and 28.
void add_kick(Node& parent) {
    AudioSourceSequencer& kick = add_sequencer(parent, "Kick", AudioSequencerTrack::KICK);
    for (const auto& [clip, sequence] : kickTrack) {
        for (int step = 0; step < steps_per_loop; ++step) {
            if (sequence[step] == 'x') {
                kick.SetIndividualEntry(audio().clips.load(clip), step);
            }
        }
    }
    // Raised once the entries are in, so that a listener gets a filled sequencer. The pointer
    // holds only until the next level destroys the layers.
    EventsManager::Raise(SequencerCreatedEvent{&kick});
}

void add_glitches(Node& parent, const Level& level) {
    AudioSourceSequencer& glitch = add_sequencer(parent, "Glitch", AudioSequencerTrack::GLITCH);
    const auto glitchHitSounds = load_clip_family<glitch_clip_count>("music/glitch");
    const auto clips = GlitchHitLevelAnalysis::AnalyseLevelForMelodies(level, glitch_clip_count);
    for (int step = 0; step < steps_per_loop; ++step) {
        // Clip 0 of the family is never played, since 0 stands for no glitch.
        if (clips[step] > 0) {
            glitch.SetIndividualEntry(glitchHitSounds[clips[step]], step);
        }
    }
    EventsManager::Raise(SequencerCreatedEvent{&glitch});
}

/// A level that belongs to no world takes its bass by the theme it is shown in, which the disc has just been given.
int bass_bank() {
    // The remainder wraps the colours round: 12 gives bank 3.
    constexpr int banks_by_background = 9;
    const bool built_in = GameManager::GAME_MODE == GameManager::GAMEMODE::OFFLINE;
    return built_in ? SaveDataManager::currentWorldIndex : LevelGenerator::back_colour % banks_by_background;
}

/// A dot in the corner that blinks on every beat, so that one can see whether the picture keeps time with the sound.
void add_beat_marker(Node& scene) {
    constexpr int steps_per_beat = 4;
    Node& canvas = scene.add_child("Beat marker");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    const Image& dot =
        add_image(canvas, {}, Colour{1, 1, 1, 0.8F}).decorative().sized(20, 20).anchored({1, 1}, {-40, -40});
    scene.add<OnScreenBeat>(dot.node(), steps_per_beat);
}

} // namespace

void add_level_music(Node& scene) {
    Node& music = scene.add_child("Music");
    music.add<AUDIO_TIME_SETTER>();
    music.add<AudioSourcePoolManager>();
    music.add<OneShotSoundEffectManager>();
    music.add<AudioInitialization>();
    if (GlobalSettings::TESTING_ACTIVE) {
        // The marker hangs on the scene and not under "Music", whose children go with each new
        // level.
        add_beat_marker(scene);
    }
}

void AudioInitialization::OnLevelGenerated(const Level& level) {
    // Without this the last level's sequencers would play on beside the new ones.
    node().destroy_children();
    Node& layers = node().add_child("Layers");
    add_kick(layers);
    add_glitches(layers, level);
    add_sequencer(layers, "Start", AudioSequencerTrack::VOICE)
        .SetIndividualEntry(WorldTrackBank::load(SaveDataManager::currentWorldIndex).startClip, start_voice_step);
    layers.add<BassTrackManager>(level, bass_bank(), layerCalculatedBass);
    layers.add<CoinTrackManager>(level);
}

} // namespace zuv
