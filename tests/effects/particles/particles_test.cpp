/*
 * Sets off particle bursts in an open test level and checks how many sparks fly, where, in which
 * colour and for how long. The tests call player_particles directly, some after playing the level
 * to its end, then step frames and read the result back in two ways: by walking the scene for live
 * sparks, or by counting the active objects of a pool tag. Much of the input is static state, such
 * as the game mode, the targets, the save record and the current indices, which outlives a test.
 * It is therefore set after the level is opened, and the tests that write the save record clear it
 * again at their end.
 */
#include "core/disc/level_generator.h"
#include "core/level/global_settings.h"
#include "core/pool/object_pooler.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/particles/particle_container.h"
#include "effects/particles/player_particles.h"
#include "effects/particles/spark.h"
#include "engine/render/sprite_renderer.h"
#include "state/store/progress.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// GoogleTest builds a new fixture for each test, and the constructor opens the level, so a test
// may ask for particles in its first line.
class Particles : public testing::Test, public TestLevelScene {
protected:
    Particles() { open(floor_level()); }

    // Dereferenced without a check, so a level has to be open; the constructor sees to that.
    static player_particles& particles() { return *player_particles::find(); }
    // With the container tag this counts bursts, since a burst takes one container however many
    // sparks it throws.
    static int active(const char* tag) { return OBJECT_POOLER::SharedInstance->num_objects_active(tag); }

    /// The sparks that fly now.
    static std::vector<PARTICLES_behaviour*> sparks() {
        // A snapshot of plain pointers: after frames have run or the level was reset, call
        // sparks() again rather than keep an old list.
        std::vector<PARTICLES_behaviour*> found;
        collect(*world().find_scene("Game"), found);
        return found;
    }

private:
    static void collect(const Node& node, std::vector<PARTICLES_behaviour*>& found) {
        for (const auto& child : node.children_view()) {
            // The whole chain of parents counts, not just the node's own flag: a pooled spark may
            // be switched on itself while its container is off, and then it does not fly.
            if (auto* spark = child->get<PARTICLES_behaviour>(); spark && child->active_in_hierarchy()) {
                found.push_back(spark);
            }
            // The walk goes on below sparks and below inactive nodes too; the test above sorts out
            // what does not fly.
            collect(*child, found);
        }
    }
};

TEST_F(Particles, ADeathSpraysWhiteSparksFromThePlayer) {
    particles().create_explosion(75, 4, ParticleKind::death_spray);
    ASSERT_EQ(active(pool_tags::container), 1);
    const auto sprayed = sparks();
    // The number of sparks varies from burst to burst, so the test gives a range, 1 to 29, instead
    // of one value.
    EXPECT_GE(sprayed.size(), 1U);
    EXPECT_LT(sprayed.size(), 30U);
    for (const PARTICLES_behaviour* spark : sprayed) {
        // No frame has run since the burst, so the sparks still stand on the point that was passed
        // in.
        EXPECT_EQ(Vec2(spark->node().position()), Vec2(75, 4));
        EXPECT_LE(std::abs(spark->speed_x_now()), 0.9F);
        EXPECT_LE(std::abs(spark->speed_y_now()), 0.9F);
        EXPECT_LE(spark->scale(), 7);
    }
    // 40 frames are enough for the longest-lived spark of a spray to burn out.
    frames(40);
    EXPECT_TRUE(sparks().empty());
}

TEST_F(Particles, AFireworkFarOffTheDiscStartsAtItsCentreAndAResetClearsIt) {
    // The flag is static and keeps what an earlier test or reset left in it, so the test sets it
    // itself before it asks for a firework.
    player_particles::make_all_particles_inactive = false;
    particles().create_explosion(75, 3, ParticleKind::firework);
    ASSERT_FALSE(sparks().empty());
    for (const PARTICLES_behaviour* spark : sparks()) {
        // Only x is replaced: a firework asked for at (75, 3) starts at (0, 3), while the death
        // spray above stays at x = 75.
        EXPECT_EQ(Vec2(spark->node().position()), Vec2(0, 3));
    }
    game().Reset();
    frames();
    EXPECT_TRUE(sparks().empty());
}

TEST_F(Particles, AGlitchIsOneTallWhiteBar) {
    particles().create_glitch_win_effects(true);
    frames();
    const auto bars = sparks();
    ASSERT_EQ(bars.size(), 1U);
    // The bar is 55 times as tall as it is wide: 3.92 * 55 = 215.6. The height gets the wider
    // tolerance because float steps are coarser at that size.
    EXPECT_NEAR(bars[0]->node().scale().x, 3.92F, 1e-4);
    EXPECT_NEAR(bars[0]->node().scale().y, 215.6F, 1e-3);
    EXPECT_FLOAT_EQ(bars[0]->node().position().z, -5);
    // With the frame above this makes 47 frames in which the bar lives; the 48th ends it. The two
    // checks together pin the lifetime to the frame.
    frames(46);
    EXPECT_EQ(sparks().size(), 1U);
    frames();
    EXPECT_TRUE(sparks().empty());
}

/// A burst for each reason to celebrate: the play itself, unless it shows a solution of a level never won before; a
/// daily challenge; a recording build.
TEST_F(Particles, TheShowStartsWithABurstForEachReason) {
    struct Case {
        bool solution_shown;
        bool won_before;
        bool daily;
        bool recording;
        int bursts;
    };
    // Both indices at 0 make the first offline level the current one, and `record` below is the
    // entry of that level.
    SaveDataManager::currentWorldIndex = 0;
    SaveDataManager::currentLvlIndex = 0;
    IndividualSaveDataEntry& record = SaveDataManager::worldSaveData.offlineSaveData[0].individuals[0];
    // The reasons add up. The last row has the play itself, the daily challenge and the recording:
    // 1 + 1 + 1 = 3. In the fourth row a solution is shown for a level not yet won, which drops
    // the first reason and leaves the daily one: 0 + 1 = 1.
    for (const Case& show : {Case{false, false, false, false, 1},
                             {true, false, false, false, 0},
                             {true, true, false, false, 1},
                             {true, false, true, false, 1},
                             {false, false, true, false, 2},
                             {false, false, true, true, 3}}) {
        SCOPED_TRACE(testing::Message() << show.solution_shown << show.won_before << show.daily << show.recording);
        // Opening the level anew clears the containers of the case before, so that the count below
        // is that of this case alone.
        open(floor_level());
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        record.completed = show.won_before;
        Solution_Manager::solution_playback_taps = show.solution_shown;
        DAILY_challenges::daily_challenge_gamemode = show.daily;
        GlobalSettings::VIDEO_RECORDING = show.recording;
        particles().end_of_level_fireworks();
        EXPECT_EQ(active(pool_tags::container), show.bursts);
        // The three flags go down before the next case opens its level, so that opening does not
        // run under the settings of the last show.
        Solution_Manager::solution_playback_taps = false;
        DAILY_challenges::daily_challenge_gamemode = false;
        GlobalSettings::VIDEO_RECORDING = false;
    }
    // The save data is shared by all tests in the process: an entry left as completed would change
    // what a later test sees.
    record = {};
    SaveDataManager::currentWorldIndex = SaveDataManager::currentLvlIndex = -1;
}

/// A chained firework counts each target met in this play or an earlier one: both give a white burst with its ring,
/// one a burst in the world's colour, neither nothing at all.
TEST_F(Particles, AChainedFireworkGradesThePlay) {
    struct Case {
        bool taps_now;
        bool time_now;
        bool taps_before;
        bool time_before;
        int met;
    };
    SaveDataManager::currentWorldIndex = 0;
    SaveDataManager::currentLvlIndex = 0;
    IndividualSaveDataEntry& record = SaveDataManager::worldSaveData.offlineSaveData[0].individuals[0];
    // A reference to a running counter, which goes on counting through all the cases; each case
    // therefore compares it with its own starting value.
    const int& rings = count<CoinAddedToTrackEvent>();
    // A target counts once, whichever play met it. In the first row the taps are met now and the
    // time was met earlier, which makes 2; in the second both were met earlier, which makes 2 as
    // well.
    for (const Case& play : {Case{true, false, false, true, 2},
                             {false, false, true, true, 2},
                             {false, true, false, false, 1},
                             {false, false, true, false, 1},
                             {false, false, false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << play.taps_now << play.time_now << play.taps_before << play.time_before);
        open(floor_level());
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        // No tap has been made in the fresh level, so a target of 100 is met, while -1 lies below
        // any possible number of taps.
        LevelGenerator::current_taps_target = play.taps_now ? 100 : -1;
        // The time target is held twice, in seconds and in ticks of a hundredth: 100 s are 10000
        // ticks. Both are set, so that they agree whichever one is read.
        LevelGenerator::current_time_target = play.time_now ? 100 : -100;
        LevelGenerator::current_time_target_ticks = play.time_now ? 10000 : -10000;
        record.tapsComplete = play.taps_before;
        record.timeComplete = play.time_before;
        player_particles::make_all_particles_inactive = false;
        const int rings_before = rings;
        particles().subsequent_end_of_level_fireworks(2, 3);
        EXPECT_EQ(active(pool_tags::container), play.met > 0 ? 1 : 0);
        EXPECT_EQ(rings - rings_before, play.met > 0 ? 1 : 0);
        // With no target met this colour goes unused: there are no sparks to loop over, and the
        // two counts above carry the check.
        const Colour expected = play.met == 2 ? Colours::pure_white : Colour(Colours::PLAY_menu_colour_[0]);
        for (const PARTICLES_behaviour* spark : sparks()) {
            EXPECT_EQ(spark->node().get<SpriteRenderer>()->colour, expected);
            EXPECT_EQ(Vec2(spark->node().position()), Vec2(2, 3));
        }
    }
    record = {};
    SaveDataManager::currentWorldIndex = SaveDataManager::currentLvlIndex = -1;
}

/// Burnt-out sparks start more fireworks from within the frame's walk, and the pool grows as it must. The chance
/// falls with each chained burst; with the extra chain on, bursts go on until the reset.
TEST_F(Particles, ChainedFireworksDieOutOrLastUntilTheReset) {
    GameManager::GAME_MODE = GAMEMODE::LEVEL_EDITOR;
    for (const bool extra_chain : {false, true}) {
        SCOPED_TRACE(extra_chain);
        Level level = floor_level();
        // Effect 5 is the switch for the extra chain; the two rounds differ in nothing else.
        level.set_shape_effect(5, extra_chain);
        open(level);
        particles().end_of_level_fireworks();
        // Leaves as soon as nothing flies. The limit of 1500 frames is needed for the round with
        // the extra chain, whose bursts do not die out.
        for (int frame = 0; frame < 1500 && !sparks().empty(); ++frame) {
            frames();
        }
        EXPECT_EQ(sparks().empty(), !extra_chain);
        // Counted only from here, so that the rings of the show that has just run do not enter
        // into the check for 0.
        const int& bursts = count<CoinAddedToTrackEvent>();
        game().Reset();
        // Not even the sparks that burn out in the first frame after it start one last burst.
        frames();
        EXPECT_TRUE(sparks().empty());
        EXPECT_EQ(bursts, 0);
    }
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
}

/// A win exactly 0.1 s over the time target still meets it, as the stored result says, even where the sum of the
/// target and the allowance rounds below the time in seconds.
TEST_F(Particles, FireworksMeetTheTimeTargetInWholeHundredths) {
    Level level = floor_level({{7, 12, CELL_ID::COIN}});
    // Both runs have to meet the taps target, so that the time alone decides between them.
    level.set_taps_target(0);
    // The win comes at tick 219 and the allowance is 10 ticks: 209 + 10 = 219 is just met, 208 +
    // 10 = 218 is missed by one tick.
    for (const auto& [target, all_met] : {std::pair(209, true), std::pair(208, false)}) {
        SCOPED_TRACE(target);
        level.set_time_target(target);
        open(level);
        start();
        play_to_the_end();
        // Both targets above are chosen around this tick. If the physics or the level change, this
        // stops the test before the checks below can mislead.
        ASSERT_EQ(attempt().tick(), 219);
        const auto all_met_sparks = [] {
            return std::ranges::count_if(sparks(), [](const PARTICLES_behaviour* spark) {
                return spark->kind() == ParticleKind::firework_all_met;
            });
        };
        // The win may have sparks of this kind in the air already, so the test looks for an
        // increase and not for a number.
        const auto before = all_met_sparks();
        particles().subsequent_end_of_level_fireworks(0, 0);
        EXPECT_EQ(all_met_sparks() > before, all_met);
    }
}

} // namespace
} // namespace zuv
