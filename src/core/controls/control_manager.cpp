/*
 * Reads the keys once a frame and passes them to the interface ports, the camera or the save data.
 * What a key does depends on current_popup, which also decides how the cursor is held. The
 * keyboard, wipe and cursor handling runs under STEAM_VERSION, the recording keys under
 * VIDEO_RECORDING; both can be on together.
 */
#include "core/controls/control_manager.h"

#include "core/camera/camera_movements.h"
#include "core/player/player_controller.h"
#include "core/ports/interface_ports.h"
#include "core/status/current_popup.h"
#include "engine/input/input.h"
#include "state/start_up.h"
#include "state/store/settings.h"

#include <utility>

namespace zuv {
namespace {

using POP_UP_generic::current_popup;
using POP_UP_generic::POPUP_TYPE;
using Arrow = KeyboardPort::Arrow;

constexpr Key retry_key = key_for('r');
/// Frames for which the wipe's keys must be held; the label shows them as per cent.
constexpr int wipe_frames = 100;

void read_arrows() {
    constexpr std::pair<Key, Arrow> arrows[] = {
        {Key::left, Arrow::left}, {Key::right, Arrow::right}, {Key::down, Arrow::down}, {Key::up, Arrow::up}};
    for (const auto& [key, arrow] : arrows) {
        if (input().released(key)) {
            ports::keyboard->arrow_released(arrow);
        }
    }
}

// The branches exclude one another, so a key that changes the pop-up is not read again under the
// new one in the same frame. Retry passes false from play and true from the pause screen.
void read_popup_keys() {
    if (current_popup == POPUP_TYPE::EMPTY) {
        read_arrows();
    } else if (current_popup == POPUP_TYPE::INGAME) {
        const PlayerController* player = PlayerController::find();
        if (input().pressed(retry_key) && player && player->is_playing()) {
            ports::pause_screen->retry(false);
        }
    } else if (current_popup == POPUP_TYPE::PAUSE) {
        if (input().pressed(retry_key)) {
            ports::pause_screen->retry(true);
        }
        if (CONTROL_MANAGER::action_button_pressed()) {
            ports::pause_screen->resume();
        }
    }
}

// Up and down are also read by read_arrows while current_popup is EMPTY, so there they can do both
// jobs.
void read_camera_keys(Camera_Movements_2& camera) {
    constexpr int zoom_step = 5;
    constexpr int pan_step = 2;
    if (input().pressed(key_for('m'))) {
        camera.change_zoom_dist(zoom_step);
    }
    if (input().pressed(key_for('n'))) {
        camera.change_zoom_dist(-zoom_step);
    }
    if (input().released(Key::down)) {
        camera.pan(pan_step);
    }
    if (input().released(Key::up)) {
        camera.pan(-pan_step);
    }
}

// Acts on the release, so holding the key down does not flip the option again and again.
void flip_on_release(Key key, bool& option, const char* name) {
    if (input().released(key)) {
        option = !option;
        spdlog::info("{} = {}", name, option ? "True" : "False");
    }
}

void read_recording_keys() {
    if (auto* camera = Camera_Movements_2::find()) {
        read_camera_keys(*camera);
    }
    flip_on_release(key_for('g'), CONTROL_MANAGER::glow_toggle, "glow_toggle");
    flip_on_release(key_for('l'), CONTROL_MANAGER::look_at_centre, "look_at_centre");
}

} // namespace

bool CONTROL_MANAGER::action_button_pressed() {
    return input().pressed(Key::space) || input().pressed(Key::left_control) || input().pressed(Key::right_control);
}

bool CONTROL_MANAGER::mouse_button_pressed() {
    return input().pressed(MouseButton::left) && current_popup == POPUP_TYPE::INGAME;
}

void CONTROL_MANAGER::on_frame() {
    if (SaveDataManager::STEAM_VERSION) {
        if (input().released(Key::enter)) {
            ports::keyboard->return_released();
        }
        reset_process();
        read_popup_keys();
        // Comes last, so that the cursor follows a pop-up change that the keys have just made.
        update_cursor();
    }
    if (GlobalSettings::VIDEO_RECORDING) {
        read_recording_keys();
    }
}

void CONTROL_MANAGER::reset_process() {
    const bool held = input().held(key_for('z')) && input().held(key_for('y')) && input().held(Key::enter);
    // Letting go of any of the three keys drops the count straight to 0.
    const int frames = held ? std::min(RESET_GAME_TIMER + 1, wipe_frames) : 0;
    // Stops here while the count stands still, at 0 or at the full 100. The step from 99 to 100
    // thus wipes once, and holding on does not wipe again.
    if (std::exchange(RESET_GAME_TIMER, frames) == frames) {
        return;
    }
    ports::keyboard->show_wipe_progress(frames);
    if (frames == wipe_frames) {
        SaveDataManager::RESET_ALL_SAVE_GAME_DATA();
    }
}

void CONTROL_MANAGER::update_cursor() {
    const CursorLock outside_play = platform().full_screen() ? CursorLock::free : CursorLock::confined;
    const CursorLock lock = current_popup == POPUP_TYPE::INGAME ? CursorLock::locked : outside_play;
    // cursor_ starts empty and so differs from any lock: the first frame sets the cursor, later
    // ones just on a change.
    if (std::exchange(cursor_, lock) != lock) {
        platform().set_cursor(lock, lock != CursorLock::locked);
    }
}

} // namespace zuv
