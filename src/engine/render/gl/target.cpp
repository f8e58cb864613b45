/*
 * Wraps the window's framebuffer and off-screen ones in one type, and lends the latter out again
 * to spare allocations. A target without `buffers_` is the window, framebuffer 0. Attaching,
 * clearing and reading act on the framebuffer bound at that moment, so `bind` comes first.
 */
#include "engine/render/gl/target.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zuv::gl {

Target::Target(IVec2 size, int samples) : size_(size), samples_(samples) {
    buffers_.emplace();
    bind();
    if (samples > 0) {
        attach(buffers_->samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        allocate(buffers_->texture, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffers_->texture, 0);
    }
}

void Target::attach(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glViewport(0, 0, size_.x, size_.y);
}

void Target::clear(Colour colour) const {
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::clear_depth() {
    // The window is skipped, having its own depth. A pooled target keeps its depth buffer for
    // later borrowers.
    if (buffers_ && !buffers_->depth) {
        attach(buffers_->depth.emplace(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    // Clearing obeys the depth mask, which BatchDrawer leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Target::copy_to(const Target& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer());
    // Both framebuffers stay bound, so `bind` a target before drawing again.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Works only without samples; copy a multisampled target to a plain one first.
Bitmap Target::read() const {
    Bitmap bitmap(size_);
    bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The driver's rows start at the bottom. Of 5 rows, 0 and 4 then 1 and 3 trade places, and the
    // middle one stays.
    for (int y = 0; y < size_.y / 2; ++y) {
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + size_.x, &bitmap.at(0, size_.y - 1 - y));
    }
    for (Colour32& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

std::shared_ptr<Target> TargetPool::borrow(IVec2 size, int samples) {
    for (Entry& entry : entries_) {
        // A count of 1 means that only the pool holds it. It still shows its last picture, so the
        // borrower must clear or cover it.
        if (entry.target.use_count() == 1 && entry.target->size() == size && entry.target->samples() == samples) {
            entry.wanted = true;
            return entry.target;
        }
    }
    return entries_.emplace_back(Entry{std::make_shared<Target>(size, samples), true}).target;
}

void TargetPool::trim() {
    // One that is still lent out may be dropped here too; its borrower keeps it alive.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.wanted; });
    for (Entry& entry : entries_) {
        entry.wanted = false;
    }
}

int nearest_samples(int wanted) {
    if (wanted <= 0) {
        return 0;
    }
    // The driver lists them from most to fewest, so a tie goes to the smoother.
    std::array<GLint, 16> offered{};
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, offered.size(), offered.data());
    // Unfilled entries stay 0 and take part: if the driver offers only 4, a wish for 1 gives 0,
    // and a wish for 2 ties and gives 4.
    return std::ranges::min(offered, {}, [wanted](GLint samples) { return std::abs(samples - wanted); });
}

} // namespace zuv::gl
