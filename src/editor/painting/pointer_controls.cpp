/*
 * Turns the frame's mouse, wheel and key state into calls on the camera controller. pan_wanted
 * tells which button asks for a pan now, and pan_ remembers the pan under way; on_frame compares
 * the two, so the camera gets one start, a call for each further frame and one end. Zooming is
 * separate and runs on the desktop only, even while a pan goes on.
 */
#include "editor/painting/pointer_controls.h"

#include "editor/painting/camera_controller.h"
#include "editor/painting/editor_input.h"
#include "editor/painting/interaction_manager.h"
#include "engine/input/input.h"
#include "engine/widgets/pointer.h"
#include "state/store/settings.h"

namespace zuv {
namespace {

bool desktop() {
    return SaveDataManager::STEAM_VERSION;
}

} // namespace

Editor_pointer_controls::Pan Editor_pointer_controls::pan_wanted() const {
    const Input& in = input();
    if (desktop() && in.held(MouseButton::middle)) {
        return Pan::middle;
    }
    const auto* states = LevelEditorInteractionManager::find();
    const bool pan_state = states && states->state() == INTERACTION_STATE::PAN;
    // A phone's second finger makes a pinch, which is the gestures' own.
    const bool one_pointer = desktop() || in.touches().size() <= 1;
    if (in.held(MouseButton::left) && one_pointer && ((desktop() && in.held(Key::space)) || pan_state)) {
        return Pan::left;
    }
    return Pan::none;
}

void Editor_pointer_controls::on_frame() {
    auto* camera = CameraController::find();
    if (!camera) {
        return;
    }
    if (!editor_takes_input()) {
        // Input withdrawn in mid-drag ends the pan. With pan_ back at none, a button still held
        // then needs a fresh press to pan again.
        on_disable();
        return;
    }
    const Input& in = input();
    const Pan wanted = pan_wanted();
    if (wanted != pan_) {
        if (pan_ != Pan::none) {
            camera->panning_end();
        }
        // A pan starts only on the frame of the press. A drag refused over the interface stays
        // refused after it leaves: wanted still differs from pan_, but pressed is no longer true.
        // Likewise, pressing space with the left button already down starts nothing.
        const bool pressed_now = in.pressed(wanted == Pan::middle ? MouseButton::middle : MouseButton::left);
        // A drag that begins on a button is the button's.
        pan_ = wanted != Pan::none && pressed_now && !pointer().over_interface() ? wanted : Pan::none;
        if (pan_ != Pan::none) {
            camera->panning_start();
        }
    } else if (pan_ != Pan::none) {
        camera->panning();
    }
    if (desktop()) {
        desktop_zoom();
    }
}

void Editor_pointer_controls::desktop_zoom() {
    const Input& in = input();
    // Over a panel the wheel is the panel's.
    float steps = pointer().over_interface() ? 0 : in.wheel() * zoom_per_notch;
    // Held keys add on each frame: ten frames of Y make 10 * 0.025 = 0.25, as much as one notch. Y
    // and T together cancel out.
    if (in.held(key_for('y'))) {
        steps += zoom_per_held_frame;
    }
    if (in.held(key_for('t'))) {
        steps -= zoom_per_held_frame;
    }
    if (steps != 0) {
        CameraController::find()->change_zoom(steps);
    }
}

void Editor_pointer_controls::on_disable() {
    // on_frame calls this on every frame without input, so the test on pan_ keeps the camera from
    // getting more than one end.
    if (pan_ != Pan::none) {
        pan_ = Pan::none;
        if (auto* camera = CameraController::find()) {
            camera->panning_end();
        }
    }
}

} // namespace zuv
