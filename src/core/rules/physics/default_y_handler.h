#pragma once

#include "core/rules/physics/y_handler.h"

namespace zuv {

/// Normal play: the player falls, lands on the first solid cell in its way, and jumps from the ground.
class DefaultYPhysicsHandler final : public BaseYPhysicsHandler {
public:
    void UpdateYPhysics(Step& step) const override;
    bool accepts_tap(const AttemptState& state) const override;
    void OnInputPressed(Step& step) const override;
    void MakePlayerJump(Step& step, float height) const override;

private:
    static void sweep(Step& step, Crossing crossing);
};

} // namespace zuv
