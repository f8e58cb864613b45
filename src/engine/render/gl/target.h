#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace zuv::gl {

/// Something to draw on: the window, a texture or a multisampled buffer.
class Target {
public:
    /// The window's own buffer, which comes with depth.
    explicit Target(IVec2 size) : size_(size) {}
    /// Off the screen. Only one with 0 samples has a texture.
    Target(IVec2 size, int samples);

    IVec2 size() const { return size_; }
    int samples() const { return samples_; }
    GLuint texture() const { return buffers_->texture; }

    /// Makes this the one that is drawn on.
    void bind() const;
    /// These work on the bound target. The depth buffer is made when it is first cleared.
    void clear(Colour colour) const;
    void clear_depth();

    /// To a target of the same size; this merges the samples.
    void copy_to(const Target& other) const;
    Bitmap read() const;

private:
    struct Buffers {
        FramebufferHandle frame;
        TextureHandle texture;
        RenderbufferHandle samples;
        std::optional<RenderbufferHandle> depth;
    };

    GLuint framebuffer() const { return buffers_ ? GLuint{buffers_->frame} : 0; }
    void attach(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const;

    IVec2 size_;
    int samples_ = 0;
    std::optional<Buffers> buffers_;
};

/// Lends out off-screen targets. One is free again as soon as its borrower lets go of it.
class TargetPool {
public:
    std::shared_ptr<Target> borrow(IVec2 size, int samples = 0);
    /// Frees those that nobody has borrowed since the last call.
    void trim();

private:
    struct Entry {
        std::shared_ptr<Target> target;
        bool wanted;
    };

    std::vector<Entry> entries_;
};

/// The number of samples that the driver has and that is nearest to this one.
int nearest_samples(int wanted);

} // namespace zuv::gl
