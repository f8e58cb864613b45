/*
 * Converts a node's origin to screen pixels through its canvas view; a missing view and a failed
 * conversion both give the middle, (960, 540) at 1920 x 1080.
 */
#include "ui/popups/purchase_door.h"

#include "engine/platform/platform.h"
#include "engine/widgets/canvas_view.h"

namespace zuv::POP_UP_generic {

Vec2 screen_position(const Node& node) {
    const IVec2 screen = platform().screen_size();
    const Vec2 middle{static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2};
    const auto view = CanvasView::of(node);
    if (!view) {
        return middle;
    }
    return view->to_screen(node, {0, 0}).value_or(middle);
}

} // namespace zuv::POP_UP_generic
