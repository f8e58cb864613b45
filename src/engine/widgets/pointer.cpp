/*
 * Turns the mouse or touch input of a frame into hovering, clicks, drags and scrolling. update()
 * first finds what lies under the pointer and settles the hovered control, because both a press
 * and the test for a click rely on it. A press remembers a control and a scroll view together;
 * moving far enough gives the gesture to the scroll view, and otherwise the release clicks the
 * control.
 */
#include "engine/widgets/pointer.h"

#include "engine/input/input.h"
#include "engine/widgets/control.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"

#include <utility>

namespace zuv {
namespace {

/// A press that has moved further in a scroll view is a drag and no longer a click.
constexpr float drag_threshold_pixels = 10;

ScrollView* scroll_view_at(const Hit& hit) {
    ScrollView* view = hit.graphic ? hit.graphic->node().get_above<ScrollView>() : nullptr;
    return view && view->running() ? view : nullptr;
}

} // namespace

void Pointer::update() {
    const Input& in = input();
    const bool down = in.held(MouseButton::left);
    // A finger hovers only while it touches. The frame of its release still counts, or the control
    // would no longer be hovered when the click is decided.
    const bool present = !in.pointer_is_touch() || down || in.released(MouseButton::left) || in.wheel() != 0;
    const Hit hit = enabled && present ? pick(in.mouse_position()) : Hit{};
    over_interface_ = hit.graphic != nullptr;

    Control* control = hit.graphic ? Control::above(*hit.graphic) : nullptr;
    hover(control && control->interactable() ? control : nullptr);

    if (in.pressed(MouseButton::left)) {
        press(hit);
    } else if (down && enabled) {
        follow_drag();
    } else {
        // Clicks only if the pointer is still on the control that was pressed. Disabling the
        // pointer during a press also ends here, but without a click, as nothing is hovered then.
        // On idle frames both are empty and nothing happens.
        let_go(held_ == hovered_);
    }
    if (ScrollView* view = scroll_view_at(hit); view && in.wheel() != 0) {
        view->turn_wheel(in.wheel());
    }
}

Control* Pointer::control_at(Vec2 screen_point) const {
    const Hit hit = enabled ? pick(screen_point) : Hit{};
    Control* control = hit.graphic ? Control::above(*hit.graphic) : nullptr;
    return control && control->interactable() ? control : nullptr;
}

void Pointer::hover(Control* control) {
    if (hovered_ == control) {
        return;
    }
    if (const Ref<Control> left = std::exchange(hovered_, control)) {
        left->set_hovered(false);
    }
    if (hovered_) {
        hovered_->set_hovered(true);
    }
}

void Pointer::press(const Hit& hit) {
    pressed_at_ = input().mouse_position();
    held_ = hovered_;
    if (held_) {
        held_->set_held(true);
    }
    grabbed_ = scroll_view_at(hit);
    // Kept for the whole drag, so that places are mapped through the same canvas even after the
    // pointer has left it.
    grabbed_view_ = hit.view;
    if (grabbed_) {
        grabbed_->stop();
    }
}

void Pointer::follow_drag() {
    const Vec2 position = input().mouse_position();
    // Exactly 10 pixels is still a click. Once the view is dragging, the distance no longer
    // matters, so coming back to the start keeps scrolling.
    if (!grabbed_ || (!grabbed_->dragging() && glm::distance(position, pressed_at_) <= drag_threshold_pixels)) {
        return;
    }
    // A drag takes the press away from the control, so the release cannot click it.
    if (const Ref<Control> control = std::exchange(held_, nullptr)) {
        control->set_held(false);
    }
    if (const std::optional<Vec2> point = grabbed_view_.to_local(grabbed_->node(), position)) {
        grabbed_->drag_to(*point);
    }
}

void Pointer::let_go(bool click) {
    if (const Ref<ScrollView> view = std::exchange(grabbed_, nullptr)) {
        view->let_go();
    }
    // Emptied before on_click(), whose action may destroy the control or its whole scene.
    if (const Ref<Control> control = std::exchange(held_, nullptr)) {
        control->set_held(false);
        if (click) {
            control->on_click();
        }
    }
}

} // namespace zuv
