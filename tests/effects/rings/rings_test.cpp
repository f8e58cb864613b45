/*
 * Checks the rings that spread when a note sounds: the life of a single ring, the pools that lend
 * rings out by kind, and the switches that decide when beats of the music become rings. Most of
 * the tests raise CoinAddedToTrackEvent, or listen for it, since that event links the music and
 * the effects to the pool. The Switchboard tests call the EFFECTS_MANAGER functions directly;
 * these work on static state, which the test that changes it puts back.
 */
#include "core/disc/level_generator.h"
#include "effects/colours/theme.h"
#include "effects/effects_manager.h"
#include "effects/rings/ripple_pools.h"
#include "engine/render/line_renderer.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(Ring, GrowsWhileItThinsAndThenStartsAgain) {
    TestEngine test;
    Node& node = test.scene.add_child();
    auto& ring = node.add<create_ripples>(RippleShape{}, make_material());
    ring.Activate();
    int frames = 0;
    float last_radius = 0;
    // The limit of 100 frames keeps a ring that fails to end from hanging the test.
    while (node.active() && frames < 100) {
        // Read before the frame runs, so after the loop it holds the radius from before the last
        // step: about 3.035, to which that step adds 0.11.
        last_radius = ring.radius();
        test.frames();
        ++frames;
    }
    // It reaches 3.145 in its last frame, which ends it.
    EXPECT_EQ(frames, 19);
    EXPECT_NEAR(last_radius + 0.11F, 3.145F, 0.01F);
    // Ending puts radius and width back to their starting values, on the drawn line too, so the
    // ring can be lent out again without showing its old size.
    EXPECT_FLOAT_EQ(ring.radius(), 0.2F);
    EXPECT_FLOAT_EQ(ring.width(), 1.5F);
    EXPECT_FLOAT_EQ(ring.line().start_width, 1.5F);
}

class Rings : public testing::Test, public TestLevelScene {
protected:
    static ExtraEffectsPoolManager& pool() { return *world().find_scene("Game")->get_below<ExtraEffectsPoolManager>(); }
    // Goes through the event and not through GetRipples, so the pool's listener is tested along
    // with it.
    static void ring(COIN_TYPE type, Vec3 at = {0, 5, 2}) { EventsManager::Raise(CoinAddedToTrackEvent{type, at}); }
};

TEST_F(Rings, AResetSendsRunningRingsBackToTheirPool) {
    open(floor_level());
    // The number made in advance. made() counts the rings ever created, not the ones running, so
    // it grows only when a pool runs out.
    const int ahead = pool().made(COIN_TYPE::NORMAL);
    for (int round = 0; round < 3; ++round) {
        // Two more than the stock, so the first round has to make 2. The later rounds find all of
        // them returned; if resets lost them, the total would end above ahead + 2.
        for (int note = 0; note < ahead + 2; ++note) {
            ring(COIN_TYPE::NORMAL);
        }
        // Two frames are far less than the life of a ring, so the reset meets them all while they
        // run.
        frames(2);
        game().Reset();
        frames();
    }
    EXPECT_EQ(pool().made(COIN_TYPE::NORMAL), ahead + 2);
}

TEST_F(Rings, ShowTheirKindWhereTheyAreAsked) {
    Level level = floor_level();
    level.set_background(9);
    open(level);
    const int normal = pool().made(COIN_TYPE::NORMAL);
    const int snare = pool().made(COIN_TYPE::SNARE);
    ring(COIN_TYPE::SNARE);
    EXPECT_EQ(pool().made(COIN_TYPE::NORMAL), normal);

    create_ripples* kick = pool().GetRipples(COIN_TYPE::KICK_EFFECT, {0, 0, 5});
    EXPECT_EQ(kick->line().material->colour, Colours::block_material(CELL_ID::NORMAL)->colour);
    const create_ripples* last = pool().GetRipples(COIN_TYPE::FINAL, {1, 2, 3});
    // A final ring keeps the x and y it was asked for but has a depth of its own: z = 3 becomes
    // -5.
    EXPECT_LT(glm::distance(last->node().world_position(), Vec3(1, 2, -5)), 1e-5F);
    // MAX is the end marker of the kinds and not a kind, so there is no ring to give.
    EXPECT_EQ(pool().GetRipples(COIN_TYPE::MAX, {}), nullptr);
    EXPECT_EQ(pool().made(COIN_TYPE::SNARE), snare);
}

/// Beats of the music become rings only from the last coin to the reset, and only for the level's effects.
TEST_F(Rings, BeatRingsComeOnlyInTheCelebration) {
    Level level = floor_level({{7, 5, CELL_ID::COIN}});
    level.set_shape_effect(0, true);
    level.set_shape_effect(1, true);
    int beats = 0;
    // Registered before the level is opened, and on the persistent node, so that the count goes on
    // through the opening and the reset.
    EventsManager::AddListener<CoinAddedToTrackEvent>(world().persistent(), [&beats](const CoinAddedToTrackEvent& evt) {
        beats += evt.coinType == COIN_TYPE::KICK_EFFECT || evt.coinType == COIN_TYPE::SNARE_EFFECT ? 1 : 0;
    });
    open(level);
    start();
    play_to_the_end();
    EXPECT_EQ(beats, 0);
    frames(200);
    EXPECT_GT(beats, 0);
    game().Reset();
    const int at_reset = beats;
    start();
    play_to_tick(90);
    EXPECT_EQ(beats, at_reset);
}

TEST(Switchboard, EveryOtherKickRingsInTheCelebration) {
    TestEngine test;
    int rings = 0;
    EventsManager::AddListener<CoinAddedToTrackEvent>(test.scene, [&rings] { ++rings; });
    // Only the first effect, the one for kicks, is switched on; snares have to stay silent even in
    // the celebration.
    LevelGenerator::shape_effects_type = {true};
    EFFECTS_MANAGER::set_celebration_state(false);
    EFFECTS_MANAGER::kick_effect();
    EFFECTS_MANAGER::snare_effect();
    EXPECT_EQ(rings, 0);
    EFFECTS_MANAGER::set_celebration_state(true);
    std::vector<int> after_each;
    for (int kick = 0; kick < 5; ++kick) {
        EFFECTS_MANAGER::kick_effect();
        after_each.push_back(rings);
    }
    // Kicks 1, 3 and 5 ring, 2 and 4 do not. The kick sent before the celebration has not used up
    // a turn, or the first one here would be silent.
    EXPECT_EQ(after_each, (std::vector{1, 1, 2, 2, 3}));
    EFFECTS_MANAGER::snare_effect();
    EXPECT_EQ(rings, 3);
    // The celebration state and the effect list are static, so they are put back for the tests
    // that follow.
    EFFECTS_MANAGER::set_celebration_state(false);
    LevelGenerator::shape_effects_type = {};
}

TEST(Switchboard, ButtonsBeyondTheTablesGiveNoEffect) {
    using namespace EFFECTS_MANAGER;
    // These two buttons are swapped: 4 gives 7 and 7 gives 4. An index outside a table gives 0, as
    // the checks below show.
    EXPECT_EQ(get_camera_effects(4), 7);
    EXPECT_EQ(get_camera_effects(7), 4);
    EXPECT_EQ(get_instant_replay_cam(5), 11);
    EXPECT_EQ(get_fireworks_effects(14), 8);
    for (const int button : {-1, 9}) {
        EXPECT_EQ(get_camera_effects(button), 0);
    }
    EXPECT_EQ(get_instant_replay_cam(6), 0);
    EXPECT_EQ(get_fireworks_effects(5), 0);
    EXPECT_EQ(get_fireworks_effects(15), 0);
}

} // namespace
} // namespace zuv
