#pragma once

#include "engine/scene/node.h"

#include <optional>
#include <vector>

namespace zuv {

class Camera;
class Graphic;

/// A canvas as it is seen on the screen: through a camera, or as an overlay. Places on the screen are pixels from its
/// lower left corner.
struct CanvasView {
    Ref<Node> canvas;
    /// Empty for an overlay.
    Ref<Camera> camera;

    /// Every canvas that is being shown, the topmost first.
    static std::vector<CanvasView> all();
    /// The topmost view in which a node appears.
    static std::optional<CanvasView> of(const Node& node);

    /// The point of a node's plane that lies under a place of the screen. Nothing if it is edge-on or behind the eye.
    std::optional<Vec2> to_local(const Node& node, Vec2 screen_point) const;
    /// Nothing for a point behind the eye.
    std::optional<Vec2> to_screen(const Node& node, Vec2 local_point) const;
    /// The upright box around a box of a node's plane.
    Box to_screen(const Node& node, const Box& local_box) const;

    /// The topmost graphic that stops the pointer at a place of the screen.
    Graphic* pick(Vec2 screen_point) const;
};

/// What the pointer finds at a place of the screen.
struct Hit {
    Graphic* graphic = nullptr;
    CanvasView view;
};

Hit pick(Vec2 screen_point, const std::vector<CanvasView>& views = CanvasView::all());

} // namespace zuv
