/*
 * Draws the mesh with its material once both are set.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/painter.h"

namespace zuv {

void MeshRenderer::draw(Painter& painter) {
    if (mesh && material) {
        painter.draw(*mesh, *material);
    }
}

} // namespace zuv
