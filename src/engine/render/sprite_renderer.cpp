/*
 * Paints one picture as a box centred on the node's origin.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace zuv {

void SpriteRenderer::draw(Painter& painter) {
    painter.draw(picture, Box::around({0, 0}, size), colour, blend);
}

} // namespace zuv
