/*
 * Switches off the node's line renderer and calls its draw() when the canvas paints.
 */
#include "engine/widgets/line_graphic.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

namespace zuv {

void LineGraphic::on_create() {
    Graphic::on_create();
    // Looked up once, so the renderer must be on the node before this component is created.
    line_ = node().get<LineRenderer>();
    if (line_) {
        line_->set_enabled(false);
    }
}

void LineGraphic::paint(Painter& painter, Colour /*tint*/) {
    if (line_) {
        line_->draw(painter);
    }
}

} // namespace zuv
