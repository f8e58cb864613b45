#pragma once

#include "core/rules/physics/step.h"

namespace zuv {

/// The sideways half of the physics: turns the disc under the player and bounces the player off walls.
/// Like every handler it has no state of its own; that is all in `AttemptState`.
class BaseXPhysicsHandler {
public:
    /// `speed` is in degrees a second; a wall reverses it.
    virtual void UpdateXPhysics(Step& step, float& speed) const;

    virtual ~BaseXPhysicsHandler() = default;
};

} // namespace zuv
