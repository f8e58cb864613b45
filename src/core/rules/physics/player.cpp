/*
 * Advances the player by one tick. A tap may change the velocity or the mode, then the vertical
 * and horizontal handlers of the current mode run, and only then does the height move by the
 * resulting velocity. The pair is looked up before each use, because each stage can switch the
 * mode for the next.
 */
#include "core/rules/physics/player.h"

#include "core/rules/physics/ability_manager.h"
#include "core/rules/physics/ending.h"

namespace zuv {
namespace {

using PhysicsAbilityManager::active_pair;

/// Below this height the player has fallen out of the disc.
constexpr float fall_out_height = -30.25F;

void take_tap(Step& step, bool tap) {
    AttemptState& state = step.state;
    if (tap) {
        step.raise(TapMadeEvent{state.tick, solution_index(state)});
        state.appearance.special_platform_type = CELL_ID::NONE;
        state.appearance.float_flashed = false;
        // A tap refused on tick 100 is offered again on ticks 101 to 109, the last time with the
        // count already at 0.
        state.player.buffered_ticks = GameStats::cached_input_ticks;
    } else if (state.player.buffered_ticks > 0) {
        --state.player.buffered_ticks;
    } else {
        return;
    }
    const BaseYPhysicsHandler& handler = *active_pair(state).yPhysics;
    if (handler.accepts_tap(state)) {
        state.player.buffered_ticks = 0;
        handler.OnInputPressed(step);
    }
}

void update_vertical(Step& step) {
    const bool was_falling = step.state.player.yVelocity < 0;
    active_pair(step.state).yPhysics->UpdateYPhysics(step);
    if (!was_falling && step.state.player.yVelocity < 0) {
        step.raise(OnFirstFrameFallEvent{});
    }
}

void update_horizontal(Step& step) {
    PlayerState& player = step.state.player;
    const float multiplier = step.state.boost.is_active() ? GameStats::speedBoostMultiplier : 1.0F;
    float speed = GameStats::basePlayerSpeedDegreesPerSecond * multiplier * player.currentDirection;
    // The handler takes the speed by reference and negates it at a wall; its sign becomes the new
    // direction.
    active_pair(step.state).xPhysics->UpdateXPhysics(step, speed);
    player.currentDirection = static_cast<std::int8_t>(sign_of(speed));
}

} // namespace

void step_player(Step& step, bool tap) {
    PlayerState& player = step.state.player;
    ++step.state.tick;
    step.state.appearance.y_position_previous_frame = player.height;
    // While this is false a new tap is dropped, and a buffered one keeps its count.
    if (player.inputAllowed_PlCt) {
        take_tap(step, tap);
    }
    update_vertical(step);
    update_horizontal(step);
    player.height += player.yVelocity * GameStats::step_length;
    if (player.height < fall_out_height) {
        die(step, Death::fall);
    }
}

} // namespace zuv
