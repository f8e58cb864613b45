/*
 * Turns gestures into events queued on the headless machine, then runs engine frames so that the
 * game takes them. Longer gestures are built from shorter ones, with down and up in separate
 * frames so that the game can see the state between. Once the engine is quitting, events are still
 * queued but no frame runs.
 */
#include "engine/platform/scripted_player.h"

#include "engine/engine.h"
#include "engine/widgets/inspection.h"

namespace zuv {

using namespace input_event;

void ScriptedPlayer::frames(int count) {
    for (; count > 0 && !engine().quitting(); --count) {
        engine().frame();
    }
}

void ScriptedPlayer::send(InputEvent event) {
    machine_.send(std::move(event));
    frames();
}

void ScriptedPlayer::key_down(Key key) {
    send(KeyChange{key, true});
}

void ScriptedPlayer::key_up(Key key) {
    send(KeyChange{key, false});
}

void ScriptedPlayer::move_to(Vec2 point) {
    send(MouseMove{point});
}

void ScriptedPlayer::button_down(Vec2 point, MouseButton button) {
    // Queued without a frame of its own, so the pointer arrives and presses within one frame.
    machine_.send(MouseMove{point});
    send(MouseButtonChange{button, true});
}

void ScriptedPlayer::button_up(MouseButton button) {
    send(MouseButtonChange{button, false});
}

void ScriptedPlayer::turn_wheel(float notches) {
    send(Wheel{notches});
}

void ScriptedPlayer::type(std::string text) {
    send(Typed{std::move(text)});
}

void ScriptedPlayer::key(Key key) {
    key_down(key);
    key_up(key);
}

void ScriptedPlayer::click(Vec2 point) {
    button_down(point);
    button_up();
}

bool ScriptedPlayer::press(std::string_view name) {
    const ScreenContents contents = inspect_screen();
    const auto* control = contents.control(name);
    if (control) {
        click(control->point);
    }
    return control != nullptr;
}

void ScriptedPlayer::drag(Vec2 from, Vec2 to, int moving_frames) {
    button_down(from);
    // With 4 moving frames the pointer passes 1/4, 1/2 and 3/4 of the way, and the move after the
    // loop lands exactly on the end. With 1 or less it goes straight there.
    for (int frame = 1; frame < moving_frames; ++frame) {
        move_to(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(moving_frames)));
    }
    move_to(to);
    button_up();
}

} // namespace zuv
