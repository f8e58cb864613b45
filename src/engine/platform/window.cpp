#include "engine/platform/window.h"

#include "engine/platform/destroyed_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few kilobytes for as long as it is loaded. Unloading it would make them look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace zuv {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace

Window::Video::Video(Kind kind) {
    // The driver's own warnings would come before the one line that says why the game cannot start.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (kind == Kind::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL would fall back on a driver that shows nothing. The environment can still name any.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("no display");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Kind kind, const std::string& title, IVec2 size)
    : video_(kind), window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) {
        context_.reset(SDL_GL_CreateContext(window_.get()));
    }
    if (!context_) {
        fail("no usable graphics (OpenGL ES 3 is needed)");
    }
    if (kind == Kind::visible) {
        survive_a_destroyed_window(window_.get());
    }
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    context_.reset();
    window_.reset();
    settle_window_errors();
}

} // namespace zuv
