/*
 * Grows a closed line of points each frame while thinning it, until it is thin enough to end. The
 * shape is also the running state: radius, growth and width change in place, and a copy taken at
 * creation restores them. A pooled ring ends by resetting itself and then telling its owner; one
 * outside a pool destroys its node.
 */
#include "effects/rings/create_ripples.h"

#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// In front of the disc and its coins.
constexpr float ring_depth = -2.5F;
constexpr float radians_per_degree = 0.017453292F;

} // namespace

void create_ripples::on_create() {
    // Clamped before the copy is taken, so a reset also restores a count that fits the fixed
    // arrays: 150 points become 100, and 0 become 2.
    shape_.max_trails = std::clamp(shape_.max_trails, 2, max_points);
    start_ = shape_;
    line1 = &node().add<LineRenderer>(material_, shape_.initial_line_width);
    line1->points.resize(static_cast<std::size_t>(shape_.max_trails));
    EventsManager::AddListener<ResetEvent>(*this, [this] {
        // A running ring goes back to its pool as well; otherwise every reset would leave the pool a ring short.
        const bool was_running = node().active();
        ResetRipples();
        if (was_running && onRipplesFinished) {
            onRipplesFinished(*this);
        }
    });
}

void create_ripples::Activate() {
    z_pos = ring_depth;
    if (auto* disc = LevelSchematicManager::find(); disc && shape_.parentToLevel) {
        // Keeping the world placement leaves the ring where it was put as it passes to the disc.
        node().set_parent(disc->node(), Node::Keep::world);
    }
    place_points();
}

void create_ripples::ResetRipples() {
    shape_ = start_;
    place_points();
    line1->set_width(shape_.initial_line_width);
    node().set_active(false);
}

void create_ripples::place_points() {
    for (int point = 0; point < shape_.max_trails; ++point) {
        const float angle = shape_.rotation_offset * static_cast<float>(point) * radians_per_degree;
        trails_x[point] = std::cos(angle) * shape_.ripple_radius;
        trails_y[point] = std::sin(angle) * shape_.ripple_radius;
        line1->points[point] = {trails_x[point], trails_y[point], z_pos};
    }
}

void create_ripples::on_frame() {
    const float frames_worth = game_time().delta() * frames_per_second;
    shape_.ripple_radius += shape_.ripple_radius_acc * frames_worth;
    shape_.initial_line_width -= shape_.lineWidthReductionRate * frames_worth;
    if (shape_.ripple_radius_acc > shape_.decelerationThreshold) {
        shape_.ripple_radius_acc -= shape_.decellerationRate;
    }
    place_points();
    // With the default shape, 1.5 wide and losing 0.079 a frame, this holds on the 19th frame at
    // 60 frames a second.
    if (shape_.initial_line_width < shape_.destroyThreshold) {
        finish();
    }
    line1->set_width(shape_.initial_line_width);
}

void create_ripples::finish() {
    if (shape_.not_pooled) {
        node().destroy();
        return;
    }
    ResetRipples();
    if (onRipplesFinished) {
        onRipplesFinished(*this);
    }
}

} // namespace zuv
