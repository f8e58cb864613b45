#pragma once

#include "core/events/events.h"
#include "core/level/disc_grid.h"
#include "music/level_music.h"
#include "music/music_clock.h"
#include "music/recording.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace zuv {

/// Stands in for the player: does things in given physics steps of an attempt.
class Cues : public Component {
public:
    void on_step() override {
        const auto [first, last] = cues.equal_range(++tick);
        std::for_each(first, last, [](const auto& cue) { cue.second(); });
    }

    std::multimap<int, std::function<void()>> cues;
    int tick = 0;
};

/// The music of the game scene without the rest of it. Steps are counted on from the attempt's start, past 31.
class MusicFixture : public testing::Test {
protected:
    MusicFixture() { add_level_music(game.scene); }

    void start_attempt() {
        EventsManager::Raise(ResetEvent{});
        AUDIO_TIME_SETTER::Instance()->reset_audio_timer();
        EventsManager::Raise(GameStartEvent{});
        started = now();
        script.cues.clear();
        script.tick = 0;
    }

    static SampleTime now() { return audio().mixer.now(); }
    SampleTime time_of(int step) const { return started + step * SampleTime{8640} - 4800; }

    /// `count` is the number of physics steps into the music step.
    void at(int step, int count, std::function<void()> action) { script.cues.emplace(18 * step + count, action); }

    template <typename Event>
    void raise_at(int step, int count, Event event) {
        at(step, count, [event] { EventsManager::Raise(event); });
    }

    void touch_at(int step, int count, CELL_ID kind, int cell = 0) {
        raise_at(step, count, SpecialAbilityEvent{kind, true, cell});
    }

    static void set_paused(bool paused) {
        EventsManager::Raise(PauseEvent{paused});
        game_time().set_scale(paused ? 0 : 1);
        AUDIO_TIME_SETTER::Instance()->pause_audio_timer(paused);
    }

    TestEngine game;
    Cues& script = game.scene.add<Cues>();
    Recording sound{game};
    SampleTime started = 0;
};

} // namespace zuv
