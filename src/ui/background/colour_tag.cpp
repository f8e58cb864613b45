/*
 * Finds the node's graphic once at the start and paints it. After a change of `colorTag`,
 * `SetColorForObject` must be called again. A missing tag is logged, while a missing graphic is
 * passed over silently.
 */
#include "ui/background/colour_tag.h"

#include "effects/colours/colour_tags.h"
#include "engine/scene/node.h"
#include "engine/widgets/graphic.h"

#include <spdlog/spdlog.h>

namespace zuv {

void ColorTag::on_start() {
    graphic_ = node().get<Graphic>();
    SetColorForObject();
}

void ColorTag::SetColorForObject() {
    bool found = false;
    const Colour colour = colour_from_tag(colorTag, found);
    if (!found) {
        spdlog::error("No colour for the tag of {}", node().name());
    } else if (graphic_) {
        graphic_->colour = colour;
    }
}

} // namespace zuv
