#include "core/rules/physics/holding_y_handlers.h"

#include "core/rules/physics/ability_manager.h"
#include "core/rules/physics/probe.h"

namespace zuv {
namespace {

/// How far above the foot of its ring the player hangs.
constexpr float sticky_lift = 0.2F;
/// The side of the two corners that hold on.
constexpr float sticky_grip = 0.5F;
/// Raises the death check into the ceiling.
constexpr float sticky_reach = 0.5F;

/// A death cell holds the player too, so that it kills.
bool holds_on(const Probe& probe, float side) {
    const CELL_ID ceiling = probe.at(side, Probe::overhead).kind;
    return ceiling == CELL_ID::STICKY || ceiling == CELL_ID::DEATH;
}

} // namespace

void HoldingYPhysicsHandler::OnInputPressed(Step& step) const {
    PhysicsAbilityManager::request(step, PHYSICS_ABILITY_CHANGE::DEFAULT);
    count_tap(step);
}

void HoldingYPhysicsHandler::hold(Step& step, float lift, std::int16_t& platform) {
    const Crossing crossing = next_crossing(step.state.player);
    step.state.player.yVelocity = 0;
    OnCellLanded(step, crossing, 0, lift, platform);
}

void HoverYPhysicsHandler::UpdateYPhysics(Step& step) const {
    apply_gravity(step.state.player);
    hold(step, 0, step.state.handlers.hover_platform);
    CheckForDeathCell(step, step.state.player.height);
}

void HoverYPhysicsHandler::OnInputPressed(Step& step) const {
    HoldingYPhysicsHandler::OnInputPressed(step);
    step.raise(FloatReleasedEvent{});
}

void sticky_y_physics::UpdateYPhysics(Step& step) const {
    apply_gravity(step.state.player);
    const Probe probe(step, projected_height(step.state.player));
    if (!holds_on(probe, -sticky_grip) && !holds_on(probe, sticky_grip)) {
        // The player still hangs for the rest of this tick.
        PhysicsAbilityManager::request(step, PHYSICS_ABILITY_CHANGE::DEFAULT);
    }
    hold(step, sticky_lift, step.state.handlers.sticky_platform);
    CheckForDeathCell(step, step.state.player.height + sticky_reach);
}

} // namespace zuv
