/*
 * Moves, shrinks and retires a single spark, whose kind decides its look and its end. `set_up`
 * gives a pooled spark its speed, colour and angle afresh, and `on_frame` then slows it and
 * resizes it until it is too small to see. A spray or a bar simply goes idle, while a burnt-out
 * firework may first ask the particle manager for another burst where it ended. The chance of that
 * and the order to vanish are static members of `player_particles`, shared by all sparks.
 */
#include "effects/particles/spark.h"

#include "core/disc/level_generator.h"
#include "core/game/game_manager.h"
#include "core/pool/object_pooler.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/particles/player_particles.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "state/levels/worlds.h"

#include <cmath>

namespace zuv {
namespace {

/// A spark of scale 1 is this wide in the world. Fireworks and bars are sized from their speed, and far larger.
constexpr float spray_unit = 0.12F;
constexpr float streak_unit = 0.06F;
constexpr float spread = 1.8F;
// Applied every frame, so a spark travels about 20 times its starting speed in all: 0.1 a frame
// carries it some 2 units.
constexpr float drag = 0.95F;
constexpr float shrinking = 0.2F;
/// Smaller than this, a spark is gone.
constexpr float smallest = 0.5F;
constexpr float degrees_per_radian = 57.29578F;
/// With the chained fireworks on, a burnt-out spark always starts another while fewer sparks than this fly.
constexpr int chain_limit = 50;

bool switch_on(int effect) {
    return LevelGenerator::shape_effects_type[static_cast<std::size_t>(effect)];
}

// These three index `LevelGenerator::shape_effects_type`, after the entries 0 to 2 that
// effects_manager.cpp uses for the beats.
constexpr int bigger_fireworks = 3;
constexpr int theme_colours = 4;
constexpr int chained_fireworks = 5;

Colour firework_colour(Colour kept) {
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE:
        return Colours::PLAY_menu_colour_[static_cast<std::size_t>(SaveDataManager::current_world_or_first())];
    case GAMEMODE::ONLINE:
        return Colours::UI_explore;
    default: // A test play of the editor keeps what the spark had.
        return kept;
    }
}

} // namespace

void PARTICLES_behaviour::on_create() {
    sprite_ = &node().add<SpriteRenderer>(shapes::circle(), Vec2(spray_unit), Colours::pure_white);
}

void PARTICLES_behaviour::set_up(float this_scale_here, float speed_multiplier, float spray_aspect_ratio, float x_pos,
                                 float y_pos, ParticleKind type) {
    // Below 0.5 the ratio widens the spray and flattens it. At 0.5, which the bursts use, both
    // factors are 1; at 0.25 they would be 2 and 0.5.
    const float spray_x_multi = 0.5F / spray_aspect_ratio;
    const float spray_y_multi = 2 * spray_aspect_ratio;
    speed_x = rng().range(-spread, spread) * speed_multiplier * spray_x_multi;
    speed_y = rng().range(-spread, spread) * speed_multiplier * spray_y_multi;
    start_speed_x = speed_x;
    start_speed_y = speed_y;
    this_z = -1;
    this_type = type;
    // `scale_to_match_speed` multiplies this by 0.2, so 5 means no change, while the bigger
    // fireworks' scales of 7 to 15 stretch the streak 1.4 to 3 times.
    effect_multiplier = switch_on(bigger_fireworks) ? this_scale_here : 5;

    // A pooled spark may last have been a glitch bar, which clears the picture.
    sprite_->picture = shapes::circle();
    sprite_->size = Vec2(type == ParticleKind::death_spray ? spray_unit : streak_unit);
    if (type == ParticleKind::death_spray) {
        this_scale = node().scale().x;
        angle = static_cast<float>(rng().range(0, 360));
        sprite_->colour = Colours::pure_white;
    } else {
        if (is_firework(type)) {
            scale_to_match_speed();
            // The arguments are x, then y, so the angle is measured from the vertical. The 90 -
            // angle below turns it back: flight straight up gives 0 here and 90 on the node.
            angle = std::atan2(start_speed_x, start_speed_y) * degrees_per_radian;
        }
        if (type == ParticleKind::firework_all_met) {
            sprite_->colour = Colours::pure_white;
        } else if (type == ParticleKind::firework) {
            sprite_->colour = firework_colour(sprite_->colour);
        }
        // Replaces the grading colour, so with this switch on, white no longer marks a firework
        // with all targets met.
        if (switch_on(theme_colours)) {
            const auto& row = Colours::GAME_platforms_back_[static_cast<std::size_t>(LevelGenerator::back_colour)];
            sprite_->colour = row[static_cast<std::size_t>(rng().range(1, 8))];
        }
        if (type == ParticleKind::glitch_bar) {
            // Comes after the theme colours on purpose: a bar stays white whatever the switches
            // say.
            sprite_->colour = Colours::pure_white;
            sprite_->picture = {};
            // Losing 0.2 a frame, the bar falls below `smallest` on its 48th frame.
            this_scale = 10;
            angle = static_cast<float>(rng().range(0, 360));
            this_z = -5;
        }
    }
    this_x = x_pos;
    this_y = y_pos;
    node().set_position({this_x, this_y, this_z});
    node().set_angle(90 - angle);
}

void PARTICLES_behaviour::scale_to_match_speed() {
    const float speed = std::sqrt(speed_x * speed_x + speed_y * speed_y);
    // With multiplier 5, a speed of 1 gives 50.1. Drag brings that below `smallest` after 95
    // frames, well within the container's 200.
    this_scale = speed * 50 * (effect_multiplier * 0.2F) + 0.1F;
}

void PARTICLES_behaviour::on_frame() {
    this_x += speed_x;
    this_y += speed_y;
    speed_x *= drag;
    speed_y *= drag;
    switch (this_type) {
    case ParticleKind::death_spray:
        this_scale -= shrinking;
        node().set_scale({this_scale, this_scale, 1});
        break;
    case ParticleKind::firework:
    case ParticleKind::firework_all_met:
        // A streak along its flight, which shortens as it slows.
        scale_to_match_speed();
        // The length follows the speed but the width hardly does: at scale 50.1 it is about 4.1,
        // and it never falls below 1.3.
        node().set_scale({this_scale, this_scale / 18 + 1.3F, 1});
        break;
    case ParticleKind::glitch_bar:
        this_scale -= shrinking;
        node().set_scale({0.4F * this_scale, 22 * this_scale, 1});
        break;
    }
    node().set_position({this_x, this_y, this_z});
    // A firework that outlives its play goes out without a burst: a burst now would hold its sound for the next
    // attempt.
    if (player_particles::make_all_particles_inactive && is_firework(this_type)) {
        go_idle();
    } else if (this_scale < smallest) {
        burn_out();
    }
}

void PARTICLES_behaviour::burn_out() {
    if (is_firework(this_type)) {
        const OBJECT_POOLER* pool = OBJECT_POOLER::SharedInstance.get();
        // This burst comes without a draw, and the chance below is tested as well, so one spark
        // can start two.
        if (switch_on(chained_fireworks) && pool && pool->num_objects_active(pool_tags::spark) < chain_limit) {
            create_more_fireworks();
        }
        const int integer_01 = rng().range(0, 100);
        // The draw gives 0.00 to 0.99, so a chance of 1 always succeeds and 0.6 succeeds for 60
        // draws in 100.
        if (player_particles::firework_quantity_probability > static_cast<float>(integer_01) / 100) {
            create_more_fireworks();
        }
    }
    // Last, because going idle clears the position that the new bursts start from.
    go_idle();
}

void PARTICLES_behaviour::go_idle() {
    this_x = 0;
    this_y = 0;
    node().set_position({0, 0, this_z});
    node().set_active(false);
}

void PARTICLES_behaviour::create_more_fireworks() const {
    // Lowered before the burst is tried, so it falls even when no target was met and nothing
    // bursts: 1, 0.6, 0.36 and so on until the next reset.
    player_particles::firework_quantity_probability *= 0.6F;
    if (auto* particles = player_particles::find()) {
        particles->subsequent_end_of_level_fireworks(this_x, this_y);
    }
}

} // namespace zuv
