#include "effects/celebration/celebration_circle.h"

#include "core/events/events.h"
#include "core/level/global_settings.h"
#include "effects/colours/colour_setters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

#include <cmath>

namespace zuv {
namespace {

/// A little beyond the outermost ring, so that the whole level stands on it.
constexpr float full_radius = (GlobalSettings::MAX_LAYERS + 3) * GlobalSettings::LAYER_THICKNESS;
/// Behind the backs of the wedges.
constexpr float depth = 3;
constexpr int opening_frames = 45;

} // namespace

void CelebrationCircle::on_create() {
    renderer_ = &node().add<MeshRenderer>(Mesh::ring_sector({.outer_radius = 1, .arc_step = 2}));
    node().add<set_celebration_circle_colour>();
    node().set_position({0, 0, depth});
    EventsManager::AddListener<OnAllCoinsCollected>(*this, [this] { show(true); });
    EventsManager::AddListener<ResetEvent>(*this, [this] { show(false); });
    show(false);
}

void CelebrationCircle::show(bool shown) {
    frames_ = 0;
    radius_ = 0;
    renderer_->set_enabled(shown);
    set_enabled(shown);
    node().set_scale({0, 0, 1});
}

void CelebrationCircle::on_frame() {
    // Quickly at first, then settling, like a ripple on still water.
    const float done = std::min(1.0F, static_cast<float>(++frames_) / opening_frames);
    radius_ = full_radius * (1 - std::pow(1 - done, 3.0F));
    node().set_scale({radius_, radius_, 1});
}

} // namespace zuv
