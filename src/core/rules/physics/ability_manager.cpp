/*
 * Maps the player's active ability to the pair of handlers that move it. The handlers are
 * constants shared by all attempts, and what they remember between ticks lives in AttemptState. A
 * touched cell or a direct request changes the ability, and callers look the pair up again through
 * active_pair.
 */
#include "core/rules/physics/ability_manager.h"

#include "core/rules/physics/celebration_handlers.h"
#include "core/rules/physics/default_y_handler.h"
#include "core/rules/physics/holding_y_handlers.h"

namespace zuv::PhysicsAbilityManager {
namespace {

const BaseXPhysicsHandler base_x{};
const CelebrationPhysicsX celebration_x{};
const DefaultYPhysicsHandler default_y{};
const HoverYPhysicsHandler hover_y{};
const sticky_y_physics sticky_y{};
const CelebrationPhysicsY celebration_y{};

PHYSICS_ABILITY_CHANGE ConvertCellToAbility(CELL_ID cell, PHYSICS_ABILITY_CHANGE active) {
    switch (cell) {
    // Both end a glide or a hang, so a bounce after a float cell runs through the default handler.
    case CELL_ID::JUMP:
    case CELL_ID::TELEPORT:
        return PHYSICS_ABILITY_CHANGE::DEFAULT;
    case CELL_ID::FLOAT:
        return PHYSICS_ABILITY_CHANGE::FLOAT;
    case CELL_ID::STICKY:
        return PHYSICS_ABILITY_CHANGE::STICKY;
    default:
        // Other cells, SPEED for example, keep the current mode, and request then returns without
        // an event.
        return active;
    }
}

} // namespace

PhysicConfigurationObject active_pair(const AttemptState& state) {
    switch (state.player.activeAbility) {
    case PHYSICS_ABILITY_CHANGE::FLOAT:
        return {&base_x, &hover_y};
    case PHYSICS_ABILITY_CHANGE::STICKY:
        return {&base_x, &sticky_y};
    case PHYSICS_ABILITY_CHANGE::CELEBRATION:
        return {&celebration_x, &celebration_y};
    default:
        return {&base_x, &default_y};
    }
}

void request(Step& step, PHYSICS_ABILITY_CHANGE ability) {
    if (ability == step.state.player.activeAbility) {
        return;
    }
    // Observers of this event still find the old ability in the state; those of the handler change
    // find the new one.
    step.raise(PhysicsAbilityChangeEvent{ability});
    step.state.player.activeAbility = ability;
    const auto [x_handler, y_handler] = active_pair(step.state);
    step.raise(BasePhysicsHandlerChange{x_handler, y_handler});
}

void OnPlatformHitFunction(Step& step, CELL_ID cell) {
    request(step, ConvertCellToAbility(cell, step.state.player.activeAbility));
}

} // namespace zuv::PhysicsAbilityManager
