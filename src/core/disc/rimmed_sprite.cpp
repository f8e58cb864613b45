/*
 * Draws the picture twice: enlarged by the rim on every side and dark, then at its own size on
 * top.
 */
#include "core/disc/rimmed_sprite.h"

#include "engine/render/painter.h"

namespace zuv {

void RimmedSprite::draw(Painter& painter) {
    constexpr float rim = 0.08F;
    constexpr Colour rim_colour{0.04F, 0.05F, 0.1F, 0.55F};
    painter.draw(picture, Box::around({}, size + 2 * rim), rim_colour);
    painter.draw(picture, Box::around({}, size), colour);
}

} // namespace zuv
