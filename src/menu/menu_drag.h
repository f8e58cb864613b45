#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace zuv {

/// Turns the open wheel by a sideways drag across the menu: one place per drag, however long, measured from where
/// the press began, so that a click turns nothing. While a drag has turned the wheel, presses on the menu's buttons
/// are ignored until the next press begins.
class Menu_drag_to_rotate final : public Component {
public:
    /// A drag has turned the wheel since the last press began.
    static inline bool swiping = false;
    /// Off while an unlock celebration runs: the wheel stays on the page that is being opened.
    static inline bool can_swipe = true;
    /// The sideways distance, as a share of the screen's width, at which a drag turns the wheel.
    static constexpr float step_share = 0.06F;

    void on_frame() override;

private:
    bool dragging_ = false;
    bool stepped_ = false;
    Vec2 start_{0};
};

} // namespace zuv
