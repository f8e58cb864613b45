/*
 * Maps between screen pixels and the planes of widgets, and finds the graphic under the pointer.
 * CanvasView::all() gathers the running canvases of every scene and pairs them with the cameras
 * that see them, or with none for an overlay. The picking functions go through those views from
 * the top and, within each, through the node tree in the reverse of the painting order, so the
 * first hit is the one drawn last.
 */
#include "engine/widgets/canvas_view.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace zuv {
namespace {

Vec2 screen_centre() {
    return Vec2(platform().screen_size()) / 2.0F;
}

struct Canvases {
    std::vector<OverlayCanvas*> overlays;
    std::vector<WorldCanvas*> in_world;

    // Stops at the first canvas on a branch, even one that is not running, so nothing below a
    // canvas is searched for another.
    void collect(const Node& node) {
        if (!node.active()) {
            return;
        }
        for (const auto& component : node.components()) {
            if (take(*component, overlays) || take(*component, in_world)) {
                return;
            }
        }
        for (const auto& child : node.children_view()) {
            collect(*child);
        }
    }

    template <typename Canvas>
    static bool take(Component& component, std::vector<Canvas*>& list) {
        // Both canvas classes are final, so comparing exact types misses none and makes the cast
        // below valid.
        if (typeid(component) != typeid(Canvas)) {
            return false;
        }
        if (component.running()) {
            list.push_back(static_cast<Canvas*>(&component));
        }
        return true;
    }
};

// Must mirror paint_tree(): what is drawn later is asked earlier, so children come before their
// parent's graphic. A group's alpha is not looked at, so a faded group still stops the pointer
// unless it is switched off.
Graphic* pick_in_tree(const CanvasView& view, const Node& node, Vec2 screen_point) {
    const Rect* rect = node.get<Rect>();
    const Group* group = rect ? rect->group.get() : nullptr;
    if (!node.active() || (group && !(group->shown && group->takes_pointer))) {
        return nullptr;
    }
    Graphic* graphic = rect ? rect->graphic.get() : nullptr;
    const bool stops = graphic && graphic->enabled() && graphic->takes_pointer;
    const bool clips = rect && rect->clips;
    // Worked out only where it is needed, since it inverts a matrix.
    const std::optional<Vec2> point = stops || clips ? view.to_local(node, screen_point) : std::nullopt;

    // Outside a clip the children are skipped, but the node's own graphic is still tested below,
    // because it is painted before the clip is pushed.
    if (!clips || (point && rect->box().contains(*point))) {
        // The last drawn is on top. Clang 14 cannot check views::reverse over a span of libstdc++ 12.
        const auto children = node.children_view();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Graphic* found = pick_in_tree(view, **child, screen_point)) {
                return found;
            }
        }
    }
    return stops && point && graphic->covers(*point) ? graphic : nullptr;
}

} // namespace

std::vector<CanvasView> CanvasView::all() {
    Canvases canvases;
    for (const auto& scene : world().scenes()) {
        canvases.collect(*scene);
    }

    // Gathered in the order of drawing, and then turned round.
    std::vector<CanvasView> views;
    for (Camera* camera : Camera::all()) {
        // Each camera filters its own copy, so a canvas seen by two cameras gives two views.
        std::vector<WorldCanvas*> seen = canvases.in_world;
        std::erase_if(seen, [&](const WorldCanvas* canvas) { return !camera->sees(canvas->node().layer()); });
        std::ranges::stable_sort(seen, {}, [&](const WorldCanvas* canvas) {
            // Equal orders go by depth, the farthest first: a z of 10 has the key -10 and precedes
            // a z of 5. The stable sort keeps tree order for ties.
            return std::pair(canvas->sorting_order, -camera->to_screen(canvas->node().world_position()).z);
        });
        for (const WorldCanvas* canvas : seen) {
            views.push_back({canvas->node(), camera});
        }
    }
    // Overlays are added after all cameras, which puts them in front once the list is reversed.
    std::ranges::stable_sort(canvases.overlays, {}, &Overlay::sorting_order);
    for (const OverlayCanvas* canvas : canvases.overlays) {
        views.push_back({canvas->node(), nullptr});
    }
    std::ranges::reverse(views);
    return views;
}

// Builds the whole list on each call; code that asks about many nodes does better to keep the
// result of all().
std::optional<CanvasView> CanvasView::of(const Node& node) {
    for (const CanvasView& view : all()) {
        if (node.is_within(*view.canvas)) {
            return view;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> CanvasView::to_local(const Node& node, Vec2 screen_point) const {
    // An overlay's world units are pixels from the screen's centre, so its ray goes straight along
    // z from there.
    const Ray ray =
        camera ? camera->ray_through(screen_point) : Ray{Vec3(screen_point - screen_centre(), 0), {0, 0, 1}};
    // Solves origin + distance * direction = position + x * across + y * up, which needs no depth scale.
    const Mat4& plane = node.local_to_world();
    // The unknowns are x, y and the distance. For an overlay node at (10, 0) with a scale of 2, a
    // place 30 pixels right of the centre gives x = (30 - 10) / 2 = 10.
    const glm::mat3 system(Vec3{plane[0]}, Vec3{plane[1]}, -ray.direction);
    if (glm::determinant(system) == 0) {
        return std::nullopt;
    }
    const Vec3 solution = glm::inverse(system) * (ray.origin - Vec3(plane[3]));
    // A negative distance is behind the eye only for a camera; an overlay's node may lie at either
    // side of z = 0.
    return camera && solution.z < 0 ? std::nullopt : std::optional(Vec2(solution));
}

std::optional<Vec2> CanvasView::to_screen(const Node& node, Vec2 local_point) const {
    const Vec3 point = node.to_world({local_point, 0});
    if (!camera) {
        return Vec2(point) + screen_centre();
    }
    const Vec3 projected = camera->to_screen(point);
    return projected.z > 0 ? std::optional(Vec2(projected)) : std::nullopt;
}

Box CanvasView::to_screen(const Node& node, const Box& local_box) const {
    constexpr float far_away = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Box around{Vec2(far_away), Vec2(-far_away)};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const std::optional<Vec2> point = to_screen(node, local_box.at(corner));
        if (!point) {
            // One corner behind the eye gives up the whole box, as the other corners would not
            // bound it.
            return {};
        }
        around = {glm::min(around.min, *point), glm::max(around.max, *point)};
    }
    return around;
}

Graphic* CanvasView::pick(Vec2 screen_point) const {
    return pick_in_tree(*this, *canvas, screen_point);
}

// The view is returned with the graphic so that later places can be mapped through the same
// camera.
Hit pick(Vec2 screen_point, const std::vector<CanvasView>& views) {
    for (const CanvasView& view : views) {
        if (Graphic* graphic = view.pick(screen_point)) {
            return {graphic, view};
        }
    }
    return {};
}

} // namespace zuv
