#pragma once

#include "engine/scene/singleton.h"

namespace zuv {

/// The camera's controls beside the fingers' gestures. On the desktop: the middle button, or the left one while the
/// space bar is held, pans; the wheel, T (out) and Y (in) zoom. In the pan state of either edition, the pointer
/// itself pans. None of them while the player types or a pop-up is open, and neither a drag that began over the
/// interface nor the wheel over it.
class Editor_pointer_controls final : public SceneSingleton<Editor_pointer_controls> {
public:
    void on_frame() override;
    void on_disable() override;

    /// Wheel steps for a notch, and for each frame that T or Y is held.
    static constexpr float zoom_per_notch = 0.25F;
    static constexpr float zoom_per_held_frame = 0.025F;

private:
    enum class Pan { none, middle, left };

    void desktop_zoom();
    Pan pan_wanted() const;

    Pan pan_ = Pan::none;
};

} // namespace zuv
