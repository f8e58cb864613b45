#pragma once

#include "core/rules/events.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"
#include "music/music_clock.h"
#include "music/sequencing/attempt_follower.h"

#include <array>
#include <optional>
#include <vector>

namespace zuv {

class QueuedSFXManager;

/// The sounds of play and of its results. Each starts on a step of the music: most are held for the target step, and
/// those that cannot wait take the very next.
class OneShotSoundEffectManager : public SceneSingleton<OneShotSoundEffectManager> {
public:
    OneShotSoundEffectManager();

    // Held for the target step.
    void play_firework_sound() { hold(firework_AudioClip_); }
    void play_firework_all_complete() { hold(firework_complete_AudioClip_); }
    void play_win_screen_pop_up() { hold(musicEnabledAudioClip_); }

    // On the next step.
    void play_player_death_sound();
    /// The three rising sounds of the results screen, from 1. Any other number does nothing.
    void play_win_circle_segment(int seg_num);
    void coin_bonus_sound();

    void on_create() override;
    void on_step() override;
    int order() const override { return music_scheduling_order; }

private:
    struct CachedEvent {
        AudioClip clip;
        int targetSegment = 0;
    };

    struct Scheduled {
        AudioClip clip;
        SampleTime start = 0;

        bool operator==(const Scheduled&) const = default;
    };

    /// A loop that starts on a step and runs until its ability ends.
    struct RunningSound {
        AudioSource source;
        std::optional<int> targetSegment;

        void start_if_due(int step);
    };

    void on_touch(const SpecialAbilityEvent& touch);
    void hold(const AudioClip& clip);
    /// Schedules a held clip for the coming boundary, unless it is already there.
    void schedule_once(const AudioClip& clip);
    void play_step(int step);
    void update_running_volume();
    void reset();

    AudioClip jumpSoundEffect_;
    AudioClip deathSoundEffect_;
    AudioClip warpSoundEffect_;
    AudioClip fadeSoundEffect_;
    AudioClip celebrationStartAudioClip_;
    AudioClip firework_AudioClip_;
    AudioClip firework_complete_AudioClip_;
    AudioClip musicEnabledAudioClip_;
    RunningSound speed_;
    RunningSound hover_;
    AudioSource win_coins_AudioSource_;
    std::array<AudioSource, 3> win_segments_AudioSource_;

    std::vector<CachedEvent> cachedEvents_;
    std::vector<Scheduled> scheduled_; ///< The held clips that start at the coming boundary.
    QueuedSFXManager* sfxManager_ = nullptr;
    AttemptFollower attempt_; ///< Made first, so it has heard of a pause or a reset before this does.
    bool muted_ = false;
    int currentSegment_ = -1;
    bool step_has_changed_ = false; ///< Since the reset; held clips wait for it.
};

} // namespace zuv
