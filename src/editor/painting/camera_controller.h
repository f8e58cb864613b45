#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/singleton.h"

namespace zuv {

/// Moves and zooms the editor's camera: two fingers pan by their midpoint and zoom by their spread, in the paint
/// state as in the pan state; the desktop's mouse and keys use the operations below. A movement starts from where
/// the last one ended, and the camera stays within its limits.
class CameraController final : public SceneSingleton<CameraController> {
public:
    void on_create() override;
    void on_frame() override;

    /// Back to the view of a new level: further out than a first movement, which brings it to `start_zoom`.
    void reset_cam_position();

    // The desktop's operations. The mouse positions enter negated, so that the disc follows the mouse.
    /// Zooms by that many wheel steps, within the wheel's own range.
    void change_zoom(float zoom_amount);
    void panning_start();
    void panning();
    void panning_end();

    static constexpr float minZoom = -60;
    static constexpr float panBoundary = 20;
    static constexpr float max_zoom = -10;
    static constexpr float min_zoom = -55;
    static constexpr float start_zoom = -35;
    static constexpr float reset_zoom = minZoom + 17;
    /// The wheel's zoom, in tens of units of depth.
    static constexpr float mouse_wheel_min = -2;
    static constexpr float mouse_wheel_max = 2.5F;

private:
    void move(Vec2 start, Vec2 current, float zoom_delta, float wheel);
    void end_movement();
    void pinch_step();
    void reset_desktop_pan();
    Vec2 negated_mouse() const;

    float screen_multiplier_ = 1;
    float cam_x_ = 0;
    float cam_y_ = 0;
    float cam_z_ = 0;
    float zoom_rate_ = 0;
    Vec2 pos1_{0};
    Vec2 pos2_{0};
    Vec2 mid_pos_{0};
    Vec2 pos_start_{0};
    float touch_distance_start_ = 0;
    float mouse_wheel_z_ = 0;
    Vec2 start_mouse_{0};
    Vec2 current_mouse_{0};
};

} // namespace zuv
