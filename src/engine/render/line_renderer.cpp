/*
 * Hands the points and scaled widths to the painter, setting the identity transform first when the
 * points are already in the world.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace zuv {

void LineRenderer::draw(Painter& painter) {
    if (!material) {
        return;
    }
    if (world_space) {
        painter.set_transform(Mat4(1));
    }
    painter.draw(Stroke{points, start_width * width_factor, end_width * width_factor, loop}, *material);
}

} // namespace zuv
