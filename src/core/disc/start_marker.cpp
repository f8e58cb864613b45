/*
 * Keeps the arrowhead's scale between 0 and 1 and eases it frame by frame. The two listeners only
 * switch the direction, and on_frame does the moving, so a start during the growth shrinks it from
 * the size it has reached.
 */
#include "core/disc/start_marker.h"

#include "core/disc/rimmed_sprite.h"
#include "core/events/events.h"
#include "effects/colours/colours.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace zuv {
namespace {

constexpr Vec3 place{0, 24, 0};
constexpr Vec2 size{1.5F};
constexpr int show_delay_frames = 30;

/// A triangle with round corners, pointing down.
Picture arrowhead() {
    static const Picture picture = Picture::from_distance(Vec2(2), [](Vec2 point) {
        constexpr float rounding = 0.2F;
        constexpr Vec2 corner{0.75F, 0.6F};
        constexpr Vec2 tip{0, -0.7F};
        // The shape is symmetric, so folding the left half onto the right leaves one slanted side
        // to measure.
        const Vec2 mirrored{std::abs(point.x), point.y};
        const Vec2 edge = corner - tip;
        const Vec2 from_tip = mirrored - tip;
        const float along = std::clamp(glm::dot(from_tip, edge) / glm::dot(edge, edge), 0.0F, 1.0F);
        const float to_side = glm::length(from_tip - edge * along);
        const float to_top = glm::distance(mirrored, {std::min(mirrored.x, corner.x), corner.y});
        const bool inside = mirrored.y < corner.y && from_tip.x * edge.y < from_tip.y * edge.x;
        // The distance is negative inside. Taking off the rounding pushes the outline out by 0.2,
        // so the tip reaches down to -0.9.
        return std::min(to_side, to_top) * (inside ? -1.0F : 1.0F) - rounding;
    });
    return picture;
}

} // namespace

void StartMarker::on_create() {
    node().set_position(place);
    node().set_scale(0);
    node().add<RimmedSprite>(arrowhead(), size, Colours::white);
    EventsManager::AddListener<ResetEvent>(*this, [this] {
        showing_ = true;
        frames_since_reset_ = 0;
        marker_scale = 0;
    });
    EventsManager::AddListener<GameStartEvent>(*this, [this] { showing_ = false; });
}

void StartMarker::on_frame() {
    // Either way it moves a tenth of what is left and a fixed tenth more, which takes seven frames.
    constexpr float tenth = 0.1F;
    // The fixed tenth makes it arrive, where the share alone would only come closer. Growing goes
    // 0, 0.2, 0.38, 0.542 and so on, with the clamps catching the last step.
    if (!showing_) {
        marker_scale = std::max(marker_scale - marker_scale * tenth - tenth, 0.0F);
    } else if (marker_scale < 1 && ++frames_since_reset_ > show_delay_frames) {
        marker_scale = std::min(marker_scale + (1 - marker_scale) * tenth + tenth, 1.0F);
    }
    node().set_scale({marker_scale, marker_scale, 1});
}

} // namespace zuv
