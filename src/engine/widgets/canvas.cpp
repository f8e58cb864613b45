/*
 * Paints a canvas by walking its node tree depth first, with the alpha of the groups multiplied on
 * the way down. An overlay first fits its node to the screen, on creation and on each frame, so
 * that widgets are laid out in reference units whatever the resolution. A world canvas uses the
 * same walk but leaves its node's transform alone.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/platform.h"
#include "engine/render/painter.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"

#include <limits>

namespace zuv {
namespace {

void paint_tree(const Node& node, Painter& painter, float alpha) {
    const Rect* rect = node.get<Rect>();
    if (const Group* group = rect ? rect->group.get() : nullptr) {
        // An alpha of 0 ends the walk here, so a hidden group costs nothing for the nodes below
        // it.
        alpha *= group->shown ? group->alpha() : 0;
    }
    if (alpha <= 0) {
        return;
    }

    if (Graphic* graphic = rect ? rect->graphic.get() : nullptr; graphic && graphic->enabled()) {
        const Colour tint = graphic->colour * graphic->shade * Colour{.a = alpha};
        if (tint.a > 0) {
            painter.set_transform(node.local_to_world());
            graphic->paint(painter, tint);
        }
    }

    // The clip begins after the node's own graphic, so it cuts only the children. It needs the
    // transform set again, as the graphic may have been skipped.
    const bool clips = rect && rect->clips;
    if (clips) {
        painter.set_transform(node.local_to_world());
        painter.push_clip(rect->box());
    }
    for (const auto& child : node.children_view()) {
        if (child->active()) {
            paint_tree(*child, painter, alpha);
        }
    }
    if (clips) {
        painter.pop_clip();
    }
}

} // namespace

void OverlayCanvas::on_frame() {
    const Vec2 screen = platform().screen_size();
    // With a reference 600 high, a screen 1200 high gives a scale of 2 and a rectangle 600 high.
    const float scale = screen.x < match_width_below_ * screen.y ? screen.x / reference_.x : screen.y / reference_.y;
    if (node().scale() != Vec3(scale)) {
        node().set_scale(scale);
    }
    node().get_or_add<Rect>().set_size(screen / scale);
}

// Before everything that reads the canvas's size.
int OverlayCanvas::order() const {
    return std::numeric_limits<int>::min();
}

void OverlayCanvas::draw(Painter& painter) {
    paint_tree(node(), painter, 1);
}

void WorldCanvas::draw(Painter& painter) {
    paint_tree(node(), painter, 1);
}

} // namespace zuv
