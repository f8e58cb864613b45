#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace zuv {

/// Turns the open wheel by a sideways drag across the menu. While the finger is down the wheel follows it by a live
/// offset; on release a drag of more than `drag_dist_before_change_menu` degrees moves the selection one place,
/// however long it was. The drag is measured from where the press began, so a click turns nothing. Past
/// `swiping_threshold` pixels the gesture is a swipe, and the menu's buttons ignore presses until the third frame
/// after the release, so that the drag's own release presses nothing.
class Menu_drag_to_rotate final : public Component {
public:
    /// What the drag asks of the online client, given by it.
    struct Hands {
        /// The network busy indicator is shown: the wheel and its wedges stay still.
        std::function<bool()> busy_indicator_shown;
    };
    static inline Hands hands;

    /// The live offset in degrees that the wheels add to their targets; 0 when no drag runs. Positive to the left.
    static inline float swipe_angle = 0;
    /// A drag has passed the swipe threshold, and its release is not yet three frames old.
    static inline bool swiping = false;
    /// Off while an unlock celebration runs: the wheel stays on the page that is being opened.
    static inline bool can_swipe = true;

    static constexpr float swiping_threshold = 10;
    static constexpr float drag_dist_before_change_menu = 6;
    /// Degrees of offset for a drag across the screen's height, halved: the title wheel turns further than a
    /// sub-menu for the same drag.
    static constexpr float title_degrees = 90;
    static constexpr float sub_menu_degrees = 50;

    /// A tutorial runs or the network is busy: neither a drag nor a wedge press is taken.
    static bool menu_held();

    void on_frame() override;

private:
    bool pressing_ = false;
    float start_pressed_x_ = 0;
    float current_pressed_x_ = 0;
    int timer_since_last_swipe_ = 0;
};

} // namespace zuv
