/*
 * Sorts a screen by width over height and derives the camera angles from that.
 */
#include "core/status/screen_shape.h"

namespace zuv::UI_layout {

void measure_screen(IVec2 size) {
    aspect_ratio = static_cast<float>(size.x) / static_cast<float>(size.y);
    // 1080 by 2400 gives 0.45, so vertical, with angles 90 and 45.
    ASPECT_RATIO_VERTICAL = static_cast<double>(aspect_ratio) < 0.55;
    ASCPECT_RATION_WIDE = static_cast<double>(aspect_ratio) > 0.65;
    ASPECT_RATIO_LANDSCAPE = aspect_ratio > 1;
    world_cam_angle = ASPECT_RATIO_VERTICAL ? 90 : 83;
    game_world_cam_angle = ASPECT_RATIO_VERTICAL ? 45 : 40;
}

} // namespace zuv::UI_layout
