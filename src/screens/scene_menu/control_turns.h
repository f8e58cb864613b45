#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <vector>

/// Small parts of the scene-built menu screens' controls: showing and hiding other objects, and turning.
namespace zuv {

/// A control that shows and hides a set of objects, and turns half a turn each time, as an arrow that folds a section.
class UIEnabler final : public Component {
public:
    explicit UIEnabler(std::vector<Ref<Node>> objects_to_enable) : objectsToEnable(std::move(objects_to_enable)) {}

    std::vector<Ref<Node>> objectsToEnable;
    /// The objects count as shown from the start.
    bool objectsActive = true;

    void OnClick();
};

/// A control's way to show what is hidden and to hide what is shown.
class ToggleObjectActive final : public Component {
public:
    static void ToggleObject(Node& obj);
};

/// Turns its node about its own z axis, clockwise for a positive rate, in the game's scaled time.
class RotateObject final : public Component {
public:
    float rotationRatePerSeconds = 30;

    void on_frame() override;
};

/// Turns its node about its own z axis by a set angle at each click.
class RotateOnClick final : public Component {
public:
    explicit RotateOnClick(float rotation_to_rotate) : rotationToRotate(rotation_to_rotate) {}

    /// Degrees, anticlockwise for a positive angle.
    float rotationToRotate;

    void OnRotateClicked();
};

} // namespace zuv
