#include "engine/render/gl/frame_pacer.h"

#include <cstdint>

namespace zuv::gl {
namespace {

/// A driver that never answers must not stop the game for good.
constexpr std::uint64_t longest_wait_ns = 1'000'000'000;

} // namespace

FramePacer::~FramePacer() {
    if (previous_) {
        glDeleteSync(previous_);
    }
}

void FramePacer::picture_handed_over() {
    GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previous_) {
        glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, longest_wait_ns);
        glDeleteSync(previous_);
    }
    previous_ = current;
}

} // namespace zuv::gl
