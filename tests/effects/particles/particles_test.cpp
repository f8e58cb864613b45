#include "core/pool/object_pooler.h"
#include "effects/particles/particle_container.h"
#include "effects/particles/player_particles.h"
#include "effects/particles/spark.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

class Particles : public testing::Test, public TestLevelScene {
protected:
    Particles() { open(floor_level()); }

    static player_particles& particles() { return *player_particles::find(); }
    static int active(const char* tag) { return OBJECT_POOLER::SharedInstance->num_objects_active(tag); }

    /// The sparks that fly now.
    static std::vector<PARTICLES_behaviour*> sparks() {
        std::vector<PARTICLES_behaviour*> found;
        collect(*world().find_scene("Game"), found);
        return found;
    }

private:
    static void collect(const Node& node, std::vector<PARTICLES_behaviour*>& found) {
        for (const auto& child : node.children_view()) {
            if (auto* spark = child->get<PARTICLES_behaviour>(); spark && child->active_in_hierarchy()) {
                found.push_back(spark);
            }
            collect(*child, found);
        }
    }
};

TEST_F(Particles, ADeathSpraysWhiteSparksFromThePlayer) {
    particles().create_explosion(75, 4, ParticleKind::death_spray);
    ASSERT_EQ(active(pool_tags::container), 1);
    const auto sprayed = sparks();
    EXPECT_GE(sprayed.size(), 1U);
    EXPECT_LT(sprayed.size(), 30U);
    for (const PARTICLES_behaviour* spark : sprayed) {
        EXPECT_EQ(Vec2(spark->node().position()), Vec2(75, 4));
        EXPECT_LE(std::abs(spark->speed_x_now()), 0.9F);
        EXPECT_LE(std::abs(spark->speed_y_now()), 0.9F);
        EXPECT_LE(spark->scale(), 7);
    }
    frames(40);
    EXPECT_TRUE(sparks().empty());
}

TEST_F(Particles, AFireworkFarOffTheDiscStartsAtItsCentreAndAResetClearsIt) {
    player_particles::make_all_particles_inactive = false;
    particles().create_explosion(75, 3, ParticleKind::firework);
    ASSERT_FALSE(sparks().empty());
    for (const PARTICLES_behaviour* spark : sparks()) {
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
    EXPECT_NEAR(bars[0]->node().scale().x, 3.92F, 1e-4);
    EXPECT_NEAR(bars[0]->node().scale().y, 215.6F, 1e-3);
    EXPECT_FLOAT_EQ(bars[0]->node().position().z, -5);
    frames(46);
    EXPECT_EQ(sparks().size(), 1U);
    frames();
    EXPECT_TRUE(sparks().empty());
}

/// Burnt-out sparks start more fireworks from within the frame's walk, and the pool grows as it must. The chance
/// falls with each chained burst; with the extra chain on, bursts go on until the reset.
TEST_F(Particles, ChainedFireworksDieOutOrLastUntilTheReset) {
    GameManager::GAME_MODE = GAMEMODE::LEVEL_EDITOR;
    for (const bool extra_chain : {false, true}) {
        SCOPED_TRACE(extra_chain);
        Level level = floor_level();
        level.set_shape_effect(5, extra_chain);
        open(level);
        particles().end_of_level_fireworks();
        for (int frame = 0; frame < 1500 && !sparks().empty(); ++frame) {
            frames();
        }
        EXPECT_EQ(sparks().empty(), !extra_chain);
        game().Reset();
        // Sparks that burn out in the first frame after it may still start one last burst.
        frames(3);
        EXPECT_TRUE(sparks().empty());
    }
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
}

} // namespace
} // namespace zuv
