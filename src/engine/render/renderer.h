#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace zuv {

class Camera;

/// Draws the world's cameras and overlays. It asks the platform for graphics when it first needs them.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the screen, ready for `Platform::present`.
    void draw();
    /// The picture that `draw` would show now.
    Bitmap capture();
    /// What one camera sees, with its effects and without overlays, at any size.
    Bitmap capture(Camera& camera, IVec2 size);
    /// Of that picture only the `middle` pixels, which alone are drawn: a part costs what its pixels cost.
    Bitmap capture(Camera& camera, IVec2 size, IVec2 middle);

    /// Samples a pixel: 0, 2, 4 or 8. The nearest that the driver has is used.
    void set_anti_aliasing(int samples) { samples_ = samples; }
    /// The default is 0: the painter smooths edges by itself, and multisampling is slow without a graphics card.
    int anti_aliasing() const { return samples_; }

private:
    class Device;
    Device& device();

    std::unique_ptr<Device> device_;
    int samples_ = 0;
};

Renderer& renderer();

} // namespace zuv
