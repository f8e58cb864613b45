#pragma once

#include "core/rules/physics/x_handler.h"
#include "core/rules/physics/y_handler.h"

#include <algorithm>

namespace zuv {

/// After the win the celebration turns the disc, and the player does not.
class CelebrationPhysicsX final : public BaseXPhysicsHandler {
public:
    void UpdateXPhysics(Step& /*step*/, float& /*speed*/) const override {}
};

/// After the win the player neither falls nor touches anything, and taps are refused.
class CelebrationPhysicsY final : public BaseYPhysicsHandler {
public:
    void UpdateYPhysics(Step& step) const override {
        apply_gravity(step.state.player);
        step.state.player.yVelocity = std::max(0.0F, step.state.player.yVelocity);
        step.state.appearance.y_scale_for_effects = 0;
    }
    bool accepts_tap(const AttemptState& /*state*/) const override { return false; }
    void OnInputPressed(Step& /*step*/) const override {}
    void MakePlayerJump(Step& step, float height) const override { step.state.player.yVelocity = jump_speed(height); }
};

} // namespace zuv
