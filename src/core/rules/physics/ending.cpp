/*
 * Moves the outcome from playing to died, or from either to won, and raises the matching event
 * once per change.
 */
#include "core/rules/physics/ending.h"

#include "core/rules/physics/ability_manager.h"

namespace zuv {

void die(Step& step, Death death) {
    // A fall after a death cell changes nothing.
    if (step.state.outcome == Outcome::playing) {
        step.state.outcome = Outcome::died;
        step.raise(OnPlayerDeath{death == Death::platform, {0, step.state.player.height, GameStats::player_z}});
    }
}

void win(Step& step) {
    if (step.state.outcome != Outcome::won) {
        step.state.outcome = Outcome::won;
        step.raise(OnAllCoinsCollected{});
        PhysicsAbilityManager::request(step, PHYSICS_ABILITY_CHANGE::CELEBRATION);
    }
}

} // namespace zuv
