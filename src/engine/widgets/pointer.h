#pragma once

#include "engine/widgets/canvas_view.h"

namespace zuv {

class Control;
class ScrollView;

/// Carries the mouse or the first touch to the controls and scroll views under it, once a frame.
class Pointer {
public:
    /// While off, nothing is hovered, pressed or scrolled.
    bool enabled = true;

    /// The control under the pointer, if it would answer a press.
    Control* hovered() const { return hovered_.get(); }
    /// Whether any graphic stops the pointer where it is.
    bool over_interface() const { return over_interface_; }
    /// The control that would answer a press at that point now, if any. The steps of a frame run before the pointer
    /// moves to where that frame's press is, so they ask here.
    Control* control_at(Vec2 screen_point) const;

    void update();

private:
    void hover(Control* control);
    void press(const Hit& hit);
    void follow_drag();
    void let_go(bool click);

    Ref<Control> hovered_;
    bool over_interface_ = false;

    Ref<Control> held_;
    Ref<ScrollView> grabbed_;
    CanvasView grabbed_view_;
    Vec2 pressed_at_{0};
};

Pointer& pointer();

} // namespace zuv
