#include "music/sound_effects.h"

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/scene/events.h"
#include "music/mixer_groups.h"
#include "music/sequencing/sound_queue.h"
#include "music/sequencing/source_pool.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace zuv {
namespace {

AudioClip load(const std::string& name) {
    return audio().clips.load("play/" + name);
}

AudioSource once(const std::string& name) {
    return AudioSource({load(name), mixer_groups::game()});
}

AudioSource looped(const std::string& name) {
    return AudioSource({.clip = load(name), .group = mixer_groups::game(), .loop = true});
}

} // namespace

OneShotSoundEffectManager::OneShotSoundEffectManager()
    : jumpSoundEffect_(load("jump")),
      deathSoundEffect_(load("death")),
      warpSoundEffect_(load("warp")),
      fadeSoundEffect_(load("fade")),
      celebrationStartAudioClip_(load("celebration")),
      firework_AudioClip_(load("firework")),
      firework_complete_AudioClip_(load("firework_complete")),
      musicEnabledAudioClip_(load("results")),
      speed_{looped("speed")},
      hover_{looped("hover")},
      win_coins_AudioSource_(once("bonus")),
      win_segments_AudioSource_{once("segment_1"), once("segment_2"), once("segment_3")} {}

void OneShotSoundEffectManager::play_player_death_sound() {
    AudioSourcePoolManager::Instance()->RequestAudioSource(deathSoundEffect_).play(AUDIO_TIME_SETTER::next_sample_time);
}

void OneShotSoundEffectManager::play_win_circle_segment(int seg_num) {
    if (seg_num >= 1 && seg_num <= std::ssize(win_segments_AudioSource_)) {
        win_segments_AudioSource_[seg_num - 1].play(AUDIO_TIME_SETTER::next_sample_time);
    }
}

void OneShotSoundEffectManager::coin_bonus_sound() {
    win_coins_AudioSource_.play(AUDIO_TIME_SETTER::next_sample_time);
}

void OneShotSoundEffectManager::on_create() {
    using EventsManager::AddListener;
    sfxManager_ = &node().add<QueuedSFXManager>();
    AddListener(this, &OneShotSoundEffectManager::on_touch);
    AddListener<OnAllCoinsCollected>(*this, [this] { hold(celebrationStartAudioClip_); });
    AddListener<OnCeilingOrFloorHit>(*this, [this] { hover_.source.stop(); });
    AddListener<SpecialAbilityFinishedEvent>(*this, [this](const SpecialAbilityFinishedEvent& event) {
        if (event.ability == CELL_ID::SPEED) {
            speed_.source.stop();
        }
    });
    AddListener<PauseEvent>(*this, [this] { update_running_volume(); });
    AddListener<mute_music>(*this, [this] {
        muted_ = true;
        update_running_volume();
    });
    AddListener<ResetEvent>(*this, [this] { reset(); });
}

void OneShotSoundEffectManager::on_step() {
    if (!attempt_.under_way()) {
        return;
    }
    if (currentSegment_ != AUDIO_TIME_SETTER::active_audio_segment) {
        currentSegment_ = AUDIO_TIME_SETTER::active_audio_segment;
        // Whatever has just missed its step takes the next, and does not wait for the loop to come round.
        play_step(currentSegment_);
        step_has_changed_ = true;
    }
    play_step(AUDIO_TIME_SETTER::next_step());
}

void OneShotSoundEffectManager::on_touch(const SpecialAbilityEvent& touch) {
    if (!touch.firstOverlap) {
        return;
    }
    switch (touch.overlappedCell) {
    case CELL_ID::DEATH:
        play_player_death_sound();
        break;
    case CELL_ID::JUMP:
        hold(jumpSoundEffect_);
        break;
    case CELL_ID::TELEPORT:
        hold(warpSoundEffect_);
        break;
    case CELL_ID::FADE:
        hold(fadeSoundEffect_);
        break;
    case CELL_ID::SPEED:
        speed_.targetSegment = AUDIO_TIME_SETTER::target_step();
        break;
    case CELL_ID::FLOAT:
    case CELL_ID::STICKY:
        hover_.targetSegment = AUDIO_TIME_SETTER::target_step();
        break;
    default:
        break;
    }
}

void OneShotSoundEffectManager::hold(const AudioClip& clip) {
    cachedEvents_.push_back({clip, AUDIO_TIME_SETTER::target_step()});
}

void OneShotSoundEffectManager::play_step(int step) {
    if (step_has_changed_) {
        const auto is_due = [step](const CachedEvent& held) { return held.targetSegment == step; };
        for (const CachedEvent& held : cachedEvents_) {
            if (is_due(held)) {
                schedule_once(held.clip);
            }
        }
        std::erase_if(cachedEvents_, is_due);
    }
    speed_.start_if_due(step);
    hover_.start_if_due(step);
}

void OneShotSoundEffectManager::schedule_once(const AudioClip& clip) {
    // Copies that start on the same sample sound as one, only louder: a burst of fireworks would eat the headroom.
    const Scheduled coming{clip, AUDIO_TIME_SETTER::next_sample_time};
    std::erase_if(scheduled_, [&](const Scheduled& each) { return each.start != coming.start; });
    if (std::ranges::find(scheduled_, coming) == scheduled_.end()) {
        scheduled_.push_back(coming);
        sfxManager_->QueueAudioSource(AudioSourcePoolManager::Instance()->RequestAudioSource(clip), coming.start);
    }
}

void OneShotSoundEffectManager::RunningSound::start_if_due(int step) {
    if (targetSegment == step) {
        targetSegment.reset();
        if (!source.is_playing()) {
            source.play(AUDIO_TIME_SETTER::next_sample_time);
        }
    }
}

void OneShotSoundEffectManager::update_running_volume() {
    const float volume = muted_ || attempt_.paused() ? 0 : 1;
    speed_.source.set_volume(volume);
    hover_.source.set_volume(volume);
}

void OneShotSoundEffectManager::reset() {
    for (RunningSound* running : {&speed_, &hover_}) {
        running->source.stop();
        running->targetSegment.reset();
    }
    cachedEvents_.clear();
    step_has_changed_ = false;
    muted_ = false;
    update_running_volume();
}

} // namespace zuv
