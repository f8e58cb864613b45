#pragma once

#include "core/rules/attempt_state.h"
#include "engine/scene/singleton.h"

namespace zuv {

/// The turning disc, whose node carries the wedges and coins. It turns anticlockwise as its rotation grows.
///
/// It has two rotations. The physics rotation moves in steps: during play it follows the attempt, and before and after
/// it is turned by `RotateTransform`. The displayed rotation moves every frame at the rate of the last step.
class LevelSchematicManager final : public SceneSingleton<LevelSchematicManager> {
public:
    /// The physics rotation in degrees.
    float RotationValue() const { return rotationValue; }

    /// One step at that many degrees a second.
    void RotateTransform(float rate);
    /// Takes the rotation and the last step's turn from the physics.
    void follow(const AttemptState& attempt);
    /// Stops the display, at the physics rotation.
    void snap_rotation_angle();
    /// Sets both rotations.
    void adjust_rotation_value(float angle);
    void reset_to_zero();
    /// Slows the display.
    void reduce_rotation_rate(float factor) { rotationToAdd *= factor; }
    /// Half a turn from the start, idling.
    void ResetCurrentLevel();

    /// The middle of the figure, raised by the offset, in the space of the disc's node.
    Vec3 GetPlayerPosition(float height_offset) const;

    void on_frame() override;
    /// Before whatever is drawn on it by its rotation.
    int order() const override { return -1; }

private:
    float rotationValue = 0;
    float current_rot = 0;
    float rotationToAdd = 0;
};

} // namespace zuv
