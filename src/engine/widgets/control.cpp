/*
 * Keeps a control's state and shows it as a shade on its own node's graphic. The pointer reports
 * hovering and holding through the setters, each of which ends in show_state() or a signal after
 * it. Both searches walk from a node up through its parents.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"

namespace zuv {
namespace {

constexpr Colour hover_shade{0.92F, 0.92F, 0.92F};
constexpr Colour held_shade{0.78F, 0.78F, 0.78F};
constexpr Colour disabled_shade{0.78F, 0.78F, 0.78F, 0.5F};

} // namespace

bool Control::interactable() const {
    for (const Node* holder = &node(); holder; holder = holder->parent()) {
        if (const Group* group = holder->get<Group>(); group && !group->interactable) {
            return false;
        }
    }
    return interactable_;
}

void Control::set_interactable(bool interactable) {
    interactable_ = interactable;
    show_state();
}

Control* Control::above(const Graphic& graphic) {
    for (const Node* holder = &graphic.node(); holder; holder = holder->parent()) {
        // A control that is not running is passed over, and one further up may answer instead.
        if (auto* control = holder->get<Control>(); control && control->running()) {
            return control;
        }
    }
    return nullptr;
}

void Control::show_state() {
    if (const Ref<Graphic> face = rect().graphic) {
        // The held shade needs hovering too: a press that slides off looks plain, and looks held
        // again when it slides back.
        face->shade = !interactable_ ? disabled_shade : !hovered_ ? Colour{} : held_ ? held_shade : hover_shade;
    }
}

void Control::set_hovered(bool hovered) {
    hovered_ = hovered;
    show_state();
    (hovered ? entered : exited)();
}

void Control::set_held(bool held) {
    held_ = held;
    show_state();
}

} // namespace zuv
