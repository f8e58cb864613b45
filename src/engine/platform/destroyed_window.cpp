#include "engine/platform/destroyed_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace zuv {
namespace {

Display* watched_display = nullptr;
std::atomic<unsigned long> watched_window = 0;
std::atomic<bool> destroyed = false;
std::atomic<bool> reported = false;
XErrorHandler earlier_handler = nullptr;

/// Errors about the window are its loss; once it has gone, the requests that were on their way to it fail too and
/// are let pass while the game quits. Any other error goes on to the handler that was there before.
int on_x_error(Display* display, XErrorEvent* error) {
    if (destroyed || error->resourceid == watched_window) {
        destroyed = true;
        return 0;
    }
    return earlier_handler ? earlier_handler(display, error) : 0;
}

} // namespace

void survive_a_destroyed_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    watched_display = info.info.x11.display;
    watched_window = info.info.x11.window;
    XErrorHandler handler = XSetErrorHandler(on_x_error);
    if (handler != on_x_error) {
        earlier_handler = handler;
    }
}

bool take_window_destroyed() {
    if (!destroyed || reported.exchange(true)) {
        return false;
    }
    spdlog::warn("The window was destroyed from outside: the game saves and quits");
    return true;
}

void settle_window_errors() {
    if (watched_display) {
        XSync(watched_display, False);
        watched_display = nullptr;
    }
}

} // namespace zuv
