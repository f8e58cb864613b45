/*
 * Turns two-finger gestures and desktop mouse drags into one camera position. Both routes end in
 * `move`, which adds the gesture's whole offset to the base kept by the last `end_movement`, so
 * repeated calls replace each other instead of adding up. `end_movement` then makes the result the
 * next base. The wheel's zoom stays apart in `mouse_wheel_z_`, and only the desktop operations add
 * it.
 */
#include "editor/painting/camera_controller.h"

#include "editor/panels/help_columns.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "ui/tutorials/tutorials.h"

#include <algorithm>

namespace zuv {
namespace {

constexpr Vec2 reference_resolution{640, 1136};
/// The spread of two fingers, in pixels, to the zoom it makes.
constexpr float spread_to_zoom = 0.04F;
/// A pan is faster when zoomed out.
constexpr float pan_per_depth = 0.0006F;
constexpr float pan_base = 0.001F;
constexpr float wheel_to_depth = 10;

using Phase = Touch::Phase;

} // namespace

void CameraController::on_create() {
    // At least one pixel each way, so that the division never meets a zero. The reference size
    // gives about 1.41, twice that resolution 0.71.
    const Vec2 screen = glm::max(Vec2(platform().screen_size()), Vec2(1));
    screen_multiplier_ = glm::length(reference_resolution / screen);
}

void CameraController::on_frame() {
    const std::span<const Touch> touches = input().touches();
    if (touches.empty() || touches.size() > 2) {
        return;
    }
    const Touch& first = touches[0];
    if (first.phase == Phase::began) {
        pos1_ = first.position;
    } else if (first.phase == Phase::moved) {
        pos1_ = first.position;
        if (touches.size() == 2) {
            pinch_step();
        }
    }
    if (touches.size() == 2) {
        const Touch& second = touches[1];
        if (second.phase == Phase::began) {
            pos2_ = second.position;
            mid_pos_ = (pos1_ + pos2_) / 2.0F;
            touch_distance_start_ = glm::distance(pos1_, pos2_);
            pos_start_ = mid_pos_;
            // The camera stands where it was; the gesture moves it from here.
            move(-pos_start_, -pos_start_, 0, 0);
        } else if (second.phase == Phase::moved) {
            pos2_ = second.position;
            pinch_step();
        }
    }
    if (touches.back().phase == Phase::ended) {
        end_movement();
    }
}

void CameraController::pinch_step() {
    mid_pos_ = (pos1_ + pos2_) / 2.0F;
    // Fingers 100 pixels further apart than at the start give +4: from -35 to -31, which is
    // nearer.
    const float touch_distance_delta = (glm::distance(pos1_, pos2_) - touch_distance_start_) * spread_to_zoom;
    move(-pos_start_, -mid_pos_, touch_distance_delta, 0);
}

void CameraController::move(Vec2 start, Vec2 current, float zoom_delta, float wheel) {
    zoom_rate_ = zoom_delta;
    // `cam_z_` is an offset from `start_zoom`, so 0 stands for a depth of -35.
    const float z = std::clamp(cam_z_ + start_zoom + zoom_delta + wheel, min_zoom, max_zoom);
    const float k = screen_multiplier_ * (pan_per_depth * std::abs(z) + pan_base);
    const float x = std::clamp(cam_x_ + (current.x - start.x) * k, -panBoundary, panBoundary);
    const float y = std::clamp(cam_y_ + (current.y - start.y) * k, -panBoundary, panBoundary);
    node().set_position({x, y, z});
    if (TUTORIALS::tutorial_create_index == 2) {
        TUTORIALS::TUTORIAL_CREATE(2);
    }
    // On every move: a panel opened since the last one draws its texts again.
    POP_UP_generic::destroy_editor_pallette_text();
    POP_UP_generic::destroy_editor_menu_text();
}

void CameraController::end_movement() {
    // Read back from the node, so that whatever the clamp cut off is not carried into the next
    // movement.
    cam_x_ = node().position().x;
    cam_y_ = node().position().y;
    // Folds in the pinch's zoom alone; clearing the rate keeps a second call from adding it again.
    cam_z_ = std::clamp(cam_z_ + zoom_rate_, min_zoom - start_zoom, max_zoom - start_zoom);
    zoom_rate_ = 0;
}

void CameraController::reset_cam_position() {
    // Placed first, because `reset_desktop_pan` reads the pan back from the node.
    node().set_position({0, 0, reset_zoom});
    cam_z_ = 0;
    mouse_wheel_z_ = 0;
    reset_desktop_pan();
}

Vec2 CameraController::negated_mouse() const {
    return -input().mouse_position();
}

// Equal mouse places leave a later `change_zoom` without a pan; otherwise the finished drag,
// already in the base, would count twice.
void CameraController::reset_desktop_pan() {
    end_movement();
    start_mouse_ = negated_mouse();
    current_mouse_ = start_mouse_;
}

void CameraController::change_zoom(float zoom_amount) {
    // The range of -2 to 2.5 makes -20 to 25 of depth, which from -35 reaches exactly -55 and -10.
    mouse_wheel_z_ = std::clamp(mouse_wheel_z_ + zoom_amount, mouse_wheel_min, mouse_wheel_max);
    move(start_mouse_, current_mouse_, 0, mouse_wheel_z_ * wheel_to_depth);
}

void CameraController::panning_start() {
    start_mouse_ = negated_mouse();
    current_mouse_ = start_mouse_;
}

void CameraController::panning() {
    current_mouse_ = negated_mouse();
    move(start_mouse_, current_mouse_, 0, mouse_wheel_z_ * wheel_to_depth);
}

void CameraController::panning_end() {
    reset_desktop_pan();
}

} // namespace zuv
