#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace zuv {

/// Slides a panel up into the middle of its canvas and down below it again, as the results screen's hide and unhide
/// buttons ask. It starts below the canvas, sliding in. A new slide replaces one under way, so the panel never
/// stands still between the two.
class slide_menu_on_off final : public Component {
public:
    /// `canvas_height` is in the panel's units; `left_screen` runs each time the panel has gone below.
    slide_menu_on_off(float canvas_height, std::function<void()> left_screen)
        : screen_centre_y_(0), off_base_of_screen_pos_(-canvas_height), left_screen_(std::move(left_screen)) {}

    /// Joins a panel that already stands on screen at `y`: it rests there, and slides back to it.
    void rest_at(float y);
    void slide_on_screen();
    void slide_off_screen();

    bool sliding() const { return transition_in_ || transition_out_; }
    float y() const { return this_y_; }

    void on_create() override;
    void on_frame() override;

private:
    float screen_centre_y_;
    float off_base_of_screen_pos_;
    float this_y_ = 0;
    bool transition_in_ = true;
    bool transition_out_ = false;
    std::function<void()> left_screen_;
};

} // namespace zuv
