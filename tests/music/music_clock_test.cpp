/*
 * Checks the clock that ties physics steps to sample times: which step a sound is held for, how
 * pauses move the next boundary, and how the beat is found again once game time and audio time
 * have drifted apart. The clock's state is static, so the tests set or read it directly.
 */
#include "music/music_clock.h"
#include "music/music_fixture.h"

namespace zuv {
namespace {

using Clock = AUDIO_TIME_SETTER;
using MusicClock = MusicFixture;

TEST_F(MusicClock, TheTargetStepIsTheNextUntilThatIsPast) {
    struct Case {
        int step, count, target;
    };
    // The next step's onset falls 8 physics steps in, 3840 samples at 480 each. Count 9 still aims
    // at it, count 10 at the one after, and 31 wraps to 0.
    for (const auto& [step, count, target] :
         {Case{5, 4, 6}, {5, 9, 6}, {5, 10, 7}, {30, 12, 0}, {31, 3, 0}, {31, 17, 1}}) {
        Clock::active_audio_segment = step;
        Clock::fixed_frame_count = count;
        EXPECT_EQ(Clock::target_step(), target) << step << ' ' << count;
    }
}

TEST_F(MusicClock, OnlyAPairedPauseMovesTheBoundary) {
    game.frames(30);
    start_attempt();
    Clock& clock = *Clock::Instance();
    clock.pause_audio_timer(false);
    EXPECT_EQ(Clock::next_sample_time, time_of(1));

    set_paused(true);
    game.frames(100);
    // A repeated pause must not restart the measurement: 100 + 110 frames of 800 samples make the
    // 168,000, where 110 alone would make 88,000.
    clock.pause_audio_timer(true);
    game.frames(110);
    set_paused(false);
    clock.pause_audio_timer(false);
    EXPECT_EQ(Clock::next_sample_time, time_of(1) + 168'000);
}

TEST_F(MusicClock, FindsTheBeatAgainAfterAStallOrAnotherTimeScale) {
    for (const float scale : {0.0F, 0.5F, 100.0F}) {
        start_attempt();
        game_time().set_scale(scale);
        game.frames(60);
        EXPECT_GT(std::abs(Clock::next_sample_time - now()), 2 * samples_per_step) << scale;

        game_time().set_scale(1);
        SampleTime notice = 0;
        // Aims at the start of the next music step, at most 18 physics steps away, which the 12
        // frames below cover. If the cue did not run, notice would stay 0 and fail.
        at(script.tick / 18 + 1, 0, [&] { notice = Clock::next_sample_time - now(); });
        game.frames(12);
        EXPECT_EQ(notice, 3840) << scale;
    }
}

} // namespace
} // namespace zuv
