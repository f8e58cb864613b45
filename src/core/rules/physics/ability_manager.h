#pragma once

#include "core/rules/physics/step.h"
#include "core/rules/physics/x_handler.h"
#include "core/rules/physics/y_handler.h"

namespace zuv {

/// The two handlers that move the player in one mode.
struct PhysicConfigurationObject {
    const BaseXPhysicsHandler* xPhysics;
    const BaseYPhysicsHandler* yPhysics;
};

/// Switches between the modes of the physics.
namespace PhysicsAbilityManager {

PhysicConfigurationObject active_pair(const AttemptState& state);
/// Takes effect at once, though a handler that is running finishes its update.
void request(Step& step, PHYSICS_ABILITY_CHANGE ability);
/// Switches to the mode that goes with a touched cell, if it has one.
void OnPlatformHitFunction(Step& step, CELL_ID cell);

} // namespace PhysicsAbilityManager
} // namespace zuv
