#pragma once

#include <GLES3/gl3.h>

namespace zuv::gl {

/// Keeps the driver at most one picture behind. A driver that draws on the processor takes every picture it is
/// given and queues it, with all the room that drawing it needs, for as long as its drawing threads lag behind; so
/// a busy machine would fill with pictures that nobody will see in time.
class FramePacer {
public:
    FramePacer() = default;
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;
    ~FramePacer();

    /// After a picture has been handed over: waits until the one before it has been drawn.
    void picture_handed_over();

private:
    GLsync previous_ = nullptr;
};

} // namespace zuv::gl
