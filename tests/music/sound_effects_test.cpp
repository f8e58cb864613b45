/*
 * Checks when each sound effect starts and ends, against the music's steps. Events and direct
 * calls are queued as cues; the score then holds a clip at its step, or at the moment noted when
 * the event was raised if it must not wait. No level is announced in these tests and the scores
 * contain no backing, so the effects are heard alone.
 */
#include "music/music_fixture.h"
#include "music/sound_effects.h"

namespace zuv {
namespace {

class SoundEffects : public MusicFixture {
protected:
    SoundEffects() { start_attempt(); }

    /// Raises the event in that physics step, and notes when that was.
    template <typename Event>
    void raise_at(int step, int count, Event event, SampleTime& when) {
        // Holds a reference to the caller's variable, which must outlive the cue. The time is
        // taken before the event, as the sound may start while it is being raised.
        at(step, count, [event, &when] {
            when = now();
            EventsManager::Raise(event);
        });
    }
    using MusicFixture::raise_at;

    OneShotSoundEffectManager& effects = *OneShotSoundEffectManager::Instance();
};

TEST_F(SoundEffects, AreHeldForTheTargetStep) {
    touch_at(2, 4, CELL_ID::JUMP);
    // With the flag false the same ability makes no sound, so nothing is entered for step 4.
    raise_at(3, 4, SpecialAbilityEvent{CELL_ID::JUMP, false});
    touch_at(4, 12, CELL_ID::TELEPORT);
    touch_at(30, 17, CELL_ID::FADE);
    raise_at(8, 0, OnAllCoinsCollected{});
    // A burst of fireworks in one step is heard once, at the loudness of one.
    at(12, 10, [&] { effects.play_firework_sound(); });
    // All three calls aim at step 14: counts 10 and 12 of step 12 are past the onset of 13, and
    // count 2 of step 13 is before that of 14.
    at(12, 12, [&] { effects.play_firework_sound(); });
    at(13, 2, [&] { effects.play_firework_sound(); });
    at(16, 1, [&] { effects.play_firework_all_complete(); });
    at(20, 1, [&] { effects.play_win_screen_pop_up(); });
    sound.until(time_of(50));
    for (const auto& [clip, step] : {std::pair{"play/jump", 3},
                                     {"play/warp", 6},
                                     {"play/fade", 32},
                                     {"play/celebration", 9},
                                     {"play/firework", 14},
                                     {"play/firework_complete", 17},
                                     {"play/results", 21}}) {
        sound.expect(clip, time_of(step));
    }
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(SoundEffects, OneWhoseStepHasJustBegunStartsAtOnce) {
    SampleTime jumped = 0;
    SampleTime died = 0;
    // Count 9 still aims at step 6, but its onset was one physics step earlier, so the jump starts
    // at the moment of the event.
    raise_at(5, 9, SpecialAbilityEvent{CELL_ID::JUMP, true}, jumped);
    // Count 15 would make a held sound wait for step 11. A death is expected at once.
    raise_at(9, 15, SpecialAbilityEvent{CELL_ID::DEATH, true}, died);
    sound.until(time_of(20));
    EXPECT_GT(jumped, time_of(6));
    sound.expect("play/jump", jumped);
    sound.expect("play/death", died);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(SoundEffects, TheResultsSoundOnTheNextStep) {
    // Segments 0 and 4 are called as well but have no entry: only 1 to 3 have a sound.
    for (int segment = 0; segment <= 4; ++segment) {
        at(4 * segment, 1, [&, segment] { effects.play_win_circle_segment(segment); });
    }
    at(2, 1, [&] { effects.coin_bonus_sound(); });
    sound.until(time_of(24));
    for (const auto& [clip, step] :
         {std::pair{"play/bonus", 3}, {"play/segment_1", 5}, {"play/segment_2", 9}, {"play/segment_3", 13}}) {
        sound.expect(clip, time_of(step));
    }
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(SoundEffects, LoopsRunFromTheirStepUntilTheirAbilityEnds) {
    SampleTime slowed = 0;
    SampleTime landed = 0;
    touch_at(1, 1, CELL_ID::SPEED);
    // A second touch while the loop runs must not restart it, which would shift the wave against
    // the score.
    touch_at(3, 1, CELL_ID::SPEED);
    touch_at(4, 12, CELL_ID::STICKY);
    // Ends the speed loop alone; the hover loop goes on until the floor or ceiling is hit.
    raise_at(12, 5, SpecialAbilityFinishedEvent{CELL_ID::SPEED}, slowed);
    raise_at(18, 5, OnCeilingOrFloorHit{}, landed);
    sound.until(time_of(40));
    sound.expect_loop("play/speed", time_of(2), slowed);
    sound.expect_loop("play/hover", time_of(6), landed);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(SoundEffects, APauseSilencesALoopAndADeathDoesSoForGood) {
    const auto is_heard = [&] {
        sound.frames(3);
        // Looks at the last of the three frames only, so a loop that is still fading out in the
        // first two does not count.
        return sound.peak(now() - 800) > 0;
    };
    touch_at(1, 1, CELL_ID::FLOAT);
    sound.until(time_of(3));
    set_paused(true);
    EXPECT_FALSE(is_heard());
    set_paused(false);
    EXPECT_TRUE(is_heard());

    EventsManager::Raise(mute_music{});
    EXPECT_FALSE(is_heard());
    // Ending a pause brings back a loop that the pause silenced, but not one that a death ended.
    set_paused(true);
    set_paused(false);
    EXPECT_FALSE(is_heard());

    start_attempt();
    touch_at(1, 1, CELL_ID::FLOAT);
    sound.until(time_of(3));
    EXPECT_TRUE(is_heard());
}

TEST_F(SoundEffects, NothingHeldSurvivesAReset) {
    for (const CELL_ID kind : {CELL_ID::JUMP, CELL_ID::SPEED, CELL_ID::FLOAT}) {
        // Count 10 holds these for step 5, which leaves time for the reset to come between the
        // touch and the onset.
        touch_at(3, 10, kind);
    }
    while (script.tick < 3 * 18 + 10) {
        sound.frames(1);
    }
    start_attempt();
    sound.until(time_of(40));
    // Covers the recording from its beginning, so a sound that started before the reset would fail
    // as well.
    EXPECT_EQ(sound.peak(), 0);
}

} // namespace
} // namespace zuv
