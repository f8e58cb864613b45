#pragma once

#include "core/rules/physics/y_handler.h"

#include <cstdint>

namespace zuv {

/// A mode that holds the player in its ring until a tap lets it drop.
class HoldingYPhysicsHandler : public BaseYPhysicsHandler {
public:
    bool accepts_tap(const AttemptState& /*state*/) const override { return true; }
    void OnInputPressed(Step& step) const override;

protected:
    /// Lands the player `lift` above the foot of its ring, which reports the cell there as any landing does.
    static void hold(Step& step, float lift, std::int16_t& platform);
};

/// After a float cell the player glides level, over gaps and cells alike.
class HoverYPhysicsHandler final : public HoldingYPhysicsHandler {
public:
    void UpdateYPhysics(Step& step) const override;
    void OnInputPressed(Step& step) const override;
};

/// The player hangs under sticky cells until they end.
class sticky_y_physics final : public HoldingYPhysicsHandler {
public:
    void UpdateYPhysics(Step& step) const override;
};

} // namespace zuv
