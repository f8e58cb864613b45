/*
 * Click handlers and a per-frame step that show or hide nodes and turn a control about its own z
 * axis.
 */
#include "screens/scene_menu/control_turns.h"

#include "engine/math/vectors.h"
#include "engine/scene/world.h"

namespace zuv {
namespace {

// Multiplying on the right turns about the node's own axis, even when it is tilted.
void turn_about_own_z(Node& node, float degrees) {
    node.set_rotation(node.rotation() * euler_rotation({0, 0, degrees}));
}

} // namespace

void UIEnabler::OnClick() {
    // One shared flag sets every object, whatever its own state was.
    objectsActive = !objectsActive;
    for (const Ref<Node>& object : objectsToEnable) {
        if (object) {
            object->set_active(objectsActive);
        }
    }
    turn_about_own_z(node(), 180);
}

void ToggleObjectActive::ToggleObject(Node& obj) {
    obj.set_active(!obj.active());
}

void RotateObject::on_frame() {
    turn_about_own_z(node(), -rotationRatePerSeconds * world().time().delta());
}

void RotateOnClick::OnRotateClicked() {
    turn_about_own_z(node(), rotationToRotate);
}

} // namespace zuv
