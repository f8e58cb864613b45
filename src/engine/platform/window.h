#pragma once

#include "engine/math/vectors.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace zuv {

/// SDL's video, one window and its OpenGL ES 3 context.
class Window {
public:
    enum class Kind { visible, offscreen };

    /// Throws when there is no display or no usable graphics.
    Window(Kind kind, const std::string& title, IVec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return window_.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    } video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace zuv
