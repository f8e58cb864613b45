/*
 * Draws the cameras and overlays into targets of the graphics driver, for the window or to be read
 * back as a bitmap. Each public method gets a target and hands it to the `Device`, which takes the
 * cameras in order: the painter collects a camera's picture, the batch drawer puts it on the
 * current target, and the camera's effects then pass it from target to target. The overlays of the
 * screen come last, and a capture of one camera has none of them.
 */
#include "engine/render/renderer.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/batch_drawer.h"
#include "engine/render/gl/effect_runner.h"
#include "engine/render/gl/frame_pacer.h"
#include "engine/render/paint_world.h"

#include <algorithm>
#include <optional>

namespace zuv {
namespace {

constexpr Colour nothing_drawn{0, 0, 0};

template <typename T>
std::vector<T*> running_on(const Node& node) {
    std::vector<T*> found;
    for (const auto& component : node.components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && match->running()) {
            found.push_back(match);
        }
    }
    return found;
}

/// The running cameras, but for those whose picture a later background would cover.
std::vector<Camera*> visible_cameras() {
    std::vector<Camera*> cameras = Camera::all();
    // The search runs from the back, and `base() - 1` is the camera it found, which stays. If A
    // and B of A, B, C have backgrounds, only A goes. So just the first camera left can have one,
    // and a single clear is enough.
    const auto covering = std::ranges::find_if(cameras.rbegin(), cameras.rend(),
                                               [](const Camera* camera) { return camera->background.has_value(); });
    if (covering != cameras.rend()) {
        cameras.erase(cameras.begin(), covering.base() - 1);
    }
    return cameras;
}

} // namespace

/// All that lives in the graphics driver.
class Renderer::Device {
public:
    using Surface = std::shared_ptr<gl::Target>;

    Surface borrow(IVec2 size) { return targets_.borrow(glm::max(size, 1)); }

    void draw_screen(const Surface& output, int samples) {
        draw_cameras(visible_cameras(), output, samples);
        paint_overlays(painter_, output->size());
        batches_.draw(painter_, *output);
        targets_.trim();
        batches_.trim();
    }

    void pace() { pacer_.picture_handed_over(); }

    /// Straight onto the output, unless multisampling or an effect that is still to come needs a target between.
    /// Of a picture `whole` pixels large, the middle that fits the output, which may be all of it.
    void draw_cameras(const std::vector<Camera*>& cameras, const Surface& output, int wanted_samples,
                      std::optional<IVec2> whole = {}) {
        const IVec2 size = output->size();
        const int samples = gl::nearest_samples(wanted_samples);
        std::vector<std::vector<ImageEffect*>> effects;
        std::size_t effects_left = 0;
        for (const Camera* camera : cameras) {
            effects_left += effects.emplace_back(effects_of(*camera)).size();
        }
        // `effects_left` counts what is still to run for all cameras, so the output is handed out
        // only when no effect has to read it any more. With one camera, two effects and no
        // multisampling, the camera and the first effect write to borrowed targets and the second
        // writes to the output.
        const auto next_surface = [&](int next_samples) {
            return next_samples > 0 || effects_left > 0 ? targets_.borrow(size, next_samples) : output;
        };

        // Without cameras no target between is needed, and the output is still cleared.
        Surface surface = next_surface(cameras.empty() ? 0 : samples);
        surface->bind();
        surface->clear(cameras.empty() ? nothing_drawn : cameras.front()->background.value_or(nothing_drawn));
        for (std::size_t index = 0; index < cameras.size(); ++index) {
            draw_camera(*cameras[index], *surface, whole.value_or(size));
            for (const ImageEffect* effect : effects[index]) {
                const Surface scene = merge_samples(surface);
                // Counted off before the next target is chosen, or the last effect could not write
                // straight to the output.
                --effects_left;
                // Only a target that another camera will draw on needs samples: at 4 samples, two
                // effects between two cameras write to targets with 0 and then 4.
                const bool camera_follows = effect == effects[index].back() && index + 1 < cameras.size();
                surface = next_surface(camera_follows ? samples : 0);
                effects_.run(*effect, *scene, *surface, targets_);
            }
        }
        if (surface != output) {
            // Samples can only be merged into a buffer of the same format, which the window's need not be.
            merge_samples(surface)->copy_to(*output);
        }
    }

private:
    std::vector<ImageEffect*> effects_of(const Camera& camera) {
        std::vector<ImageEffect*> effects;
        for (ImageEffect* effect : running_on<ImageEffect>(camera.node())) {
            if (!effects_.supports(*effect)) {
                // Switched off, it is no longer running and is passed over from the next picture
                // on.
                effect->set_enabled(false);
            } else if (!effect->passes.empty()) {
                effects.push_back(effect);
            }
        }
        return effects;
    }

    // The camera's overlays are drawn here, ahead of its image effects, which therefore work on
    // them too.
    void draw_camera(const Camera& camera, gl::Target& target, IVec2 whole) {
        paint_camera(painter_, camera, camera.view(whole).middle(target.size()));
        batches_.draw(painter_, target);

        // Stretched over the whole picture, of which the target may hold only the middle.
        painter_.begin(View::flat(target.size()));
        for (const CameraOverlay* overlay : running_on<CameraOverlay>(camera.node())) {
            painter_.draw(overlay->picture, Box::around({0, 0}, whole), overlay->colour, overlay->blend);
        }
        batches_.draw(painter_, target);
    }

    Surface merge_samples(const Surface& surface) {
        if (surface->samples() == 0) {
            return surface;
        }
        Surface merged = targets_.borrow(surface->size());
        surface->copy_to(*merged);
        return merged;
    }

    Painter painter_;
    gl::BatchDrawer batches_;
    gl::EffectRunner effects_;
    gl::TargetPool targets_;
    gl::FramePacer pacer_;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Device& Renderer::device() {
    if (!device_) {
        platform().require_graphics();
        device_ = std::make_unique<Device>();
    }
    return *device_;
}

void Renderer::draw() {
    device().draw_screen(std::make_shared<gl::Target>(glm::max(platform().screen_size(), 1)), samples_);
    device().pace();
}

Bitmap Renderer::capture() {
    const Device::Surface picture = device().borrow(platform().screen_size());
    device().draw_screen(picture, samples_);
    return picture->read();
}

Bitmap Renderer::capture(Camera& camera, IVec2 size) {
    return capture(camera, size, size);
}

Bitmap Renderer::capture(Camera& camera, IVec2 size, IVec2 middle) {
    // For a size of 800 by 600 and a middle of 200 by 100, the target is 200 by 100, while the
    // view is made for 800 by 600 and cut.
    const Device::Surface picture = device().borrow(glm::min(middle, size));
    device().draw_cameras({&camera}, picture, samples_, glm::max(size, 1));
    return picture->read();
}

} // namespace zuv
