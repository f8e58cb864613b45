/*
 * Turns commands into the input of a scripted player: keys, pointer, wheel, text and named
 * controls, besides frames, screen size and time. Where a command closes its argument list, it
 * does so before acting, so surplus words can stop it without a half-done action.
 */
#include "drive/input_commands.h"

#include "screens/share/screen_capture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zuv::drive {

void run_frames(Request& request) {
    const int count = request.count();
    request.end();
    // The pictures of a share are written off the main thread; waiting for them keeps a run the same every time.
    for (int frame = 0; frame < count; ++frame) {
        request.player.frames();
        if (auto* capture = Screen_capture::find()) {
            capture->wait_for_writes();
        }
    }
}

void press_key(Request& request) {
    request.player.key(request.key());
}

// Sends only the press; the key stays down until a release command names it.
void hold_key(Request& request) {
    request.player.key_down(request.key());
}

void release_key(Request& request) {
    request.player.key_up(request.key());
}

void move_pointer(Request& request) {
    const Vec2 place = request.place();
    request.end();
    request.player.move_to(place);
}

void click(Request& request) {
    const Vec2 place = request.place();
    request.end();
    request.player.click(place);
}

void drag(Request& request) {
    const Vec2 from = request.place();
    const Vec2 to = request.place();
    const int frames = request.count();
    request.end();
    request.player.drag(from, to, frames);
}

void turn_wheel(Request& request) {
    const float notches = request.number();
    request.end();
    request.player.turn_wheel(notches);
}

void type_text(Request& request) {
    request.player.type(request.rest());
}

void press_control(Request& request) {
    const std::string name = request.rest();
    // A control that cannot be pressed is an error, so a script does not run on as if it had been.
    if (!request.player.press(name)) {
        throw std::runtime_error(fmt::format("no pointer can reach a control named '{}' now", name));
    }
}

void resize_screen(Request& request) {
    constexpr IVec2 smallest{16};
    constexpr IVec2 largest{8192};
    // Braces fix the order of the two reads, width before height; parentheses would leave it open.
    const IVec2 size{request.count(), request.count()};
    request.end();
    // Each side is limited on its own, so 4 by 10000 becomes 16 by 8192.
    platform().set_resolution(glm::clamp(size, smallest, largest), false);
    request.player.frames();
}

void skip_time(Request& request) {
    const int seconds = request.count();
    request.end();
    // No frame is asked for here; a script that wants the game to notice the new time runs frames
    // next.
    request.player.machine().skip_time(std::chrono::seconds(seconds));
}

} // namespace zuv::drive
