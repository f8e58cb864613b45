#include "drive/measure_commands.h"

#include "engine/render/renderer.h"

namespace zuv::drive {

// Frames draw nothing headless. This draws as the game's loop does after its frames, without reading the picture
// back, so that what drawing holds can be measured apart from what a screenshot costs.
void draw_picture(Request& request) {
    request.end();
    renderer().draw();
}

} // namespace zuv::drive
