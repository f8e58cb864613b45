/*
 * Plays levels in the whole scene, with its clicks, keys, frames and time scale, and checks that
 * recorded, stored and developer taps lead to the play they should. The scene's end states are
 * compared with play_back or with an earlier live play. A solution or replay is chosen first and
 * takes hold at the next Reset.
 */
#include "core/rules/attempt_support.h"
#include "core/rules/playback.h"
#include "core/rules/reference_plays.h"
#include "core/solutions/developer_taps.h"
#include "core/solutions/solution_manager.h"
#include "support/test_level_scene.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace Solution_Manager;
using testing::ElementsAre;

class Solutions : public testing::Test, public TestLevelScene {
protected:
    /// The state at the end of the step in which the attempt ended or reached that tick.
    AttemptState play_and_keep(
        int last_tick, const std::function<void()>& each_frame = [] {}) {
        // The routine writes here through a reference while run_until runs the frames, so this
        // must outlive it.
        std::optional<AttemptState> kept;
        const Object watcher;
        start_routine(watcher, watch(last_tick, kept));
        run_until([&] {
            each_frame();
            return kept.has_value();
        });
        return kept.value_or(AttemptState{});
    }

private:
    // Looks after each step and not after each frame, because at a high time scale one frame can
    // hold many steps and would run past last_tick.
    static Routine watch(int last_tick, std::optional<AttemptState>& kept) {
        while (!attempt().is_over() && attempt().tick() < last_tick) {
            co_await next_step;
        }
        kept = attempt().state();
    }
};

// Neither the speed nor the key held down throughout may change the play: the state must equal
// that of play_back, which knows only the driven taps.
TEST_F(Solutions, TheSceneEndsEveryReferencePlayInTheStateThatTheRulesDo) {
    const std::vector<ReferencePlay> plays = reference_plays();
    for (const ReferencePlay& play : plays) {
        const Course course(play.level);
        const int ticks = play.expected["ticks"];
        driven_taps = play.taps;
        open(play.level);
        game_time().set_scale(7);
        key_down(Key::space);
        EXPECT_TRUE(play_and_keep(ticks) == play_back(course, driven_taps, ticks).state()) << play.name;
        key_up(Key::space);
    }
    EXPECT_EQ(plays.size(), 30U);
}

TEST_F(Solutions, LivePlayReplaysToTheSameTickAfterARetryAndAtAnySpeed) {
    constexpr int last_tick = 500;
    std::mt19937 random(3);
    const auto tap_at_random = [&] {
        if (random() % 8 == 0) {
            // Anywhere on the screen, so some fall in the pause band.
            click({100, static_cast<float>(random() % 720)});
        }
    };
    int accepted = 0;
    for (int round = 0; round < 8; ++round) {
        open(strewn_level(random));
        start();
        // This half play is thrown away by the Reset, so its taps must not turn up in the
        // recording of the next one.
        play_and_keep(last_tick / 2, tap_at_random);
        game().Reset();
        start();
        const AttemptState live = play_and_keep(last_tick, tap_at_random);
        accepted += live.tapsCompleted;

        for (const float scale : {1.0F, 0.5F, 100.0F}) {
            show_replay();
            game().Reset();
            game_time().set_scale(scale);
            // The random clicks go on during the replay and differ from the live ones, so the
            // states agree only if the replay ignores them.
            EXPECT_TRUE(play_and_keep(last_tick, tap_at_random) == live) << "round " << round << " at " << scale;
        }
    }
    // Makes sure that the rounds did not agree merely because hardly any tap was taken.
    EXPECT_GT(accepted, 20);
}

TEST_F(Solutions, APressInThePauseBandIsNeitherAJumpNorRecordedButTheKeyStillJumps) {
    open(floor_level());
    start();
    play_to_tick(60);
    click({600, 700});
    frames(10);
    EXPECT_EQ(attempt().taps(), 0);
    EXPECT_TRUE(taps_of(live_taps_recorded_).empty());

    // The same attempt takes this jump, so it was the band that kept the click out.
    key(Key::left_control);
    EXPECT_EQ(attempt().taps(), 1);
    EXPECT_EQ(taps_of(live_taps_recorded_).size(), 1);
}

TEST_F(Solutions, OnlyTheSolutionChosenLastPlaysAndItStartsByItself) {
    Level level = floor_level();
    level.set_solution(SolutionKind::taps, std::array{60});
    level.set_solution(SolutionKind::time, std::array{70, 150});
    open(level);
    ASSERT_TRUE(solution_available);
    std::vector<int> ticks;
    EventsManager::AddListener<TapMadeEvent>(game(), [&](const TapMadeEvent& tap) { ticks.push_back(tap.tick); });

    show_taps_solution();
    show_time_solution();
    // No start follows this Reset or the next one; the chosen solution has to set the play going
    // itself.
    game().Reset();
    play_to_tick(200);
    show_taps_solution();
    game().Reset();
    play_to_tick(200);
    // The list runs on over both plays: 70 and 150 from the time solution, chosen last at first,
    // then 60 from the taps solution.
    EXPECT_THAT(ticks, ElementsAre(70, 150, 60));

    open(floor_level());
    EXPECT_FALSE(solution_available);
    EXPECT_FALSE(is_playing_back());
}

TEST_F(Solutions, LongPlaysStayWithinTheLists) {
    for (int tap = 1; tap <= 230; ++tap) {
        // One tap every 60 ticks, the last on tick 230 * 60 = 13800, which is more than either
        // list can hold.
        driven_taps.push_back(tap * 60);
    }
    record_live_taps_for_dev();
    open(floor_level());
    game_time().set_scale(100);
    start();
    play_to_tick(driven_taps.back());
    EXPECT_EQ(attempt().taps(), solution_length);
    EXPECT_EQ(live_taps_recorded_.front(), 0);

    // The second play takes its taps from the developer's list, so here that list's size is the
    // limit.
    play_live_taps_for_dev();
    start();
    play_to_tick(driven_taps.back());
    EXPECT_EQ(attempt().taps(), std::ssize(live_taps_recorded_for_dev));
}

} // namespace
} // namespace zuv
