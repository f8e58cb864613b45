/*
 * Gathers triangles into as few batches as drawing order allows, and reuses the batches and their
 * memory from picture to picture. Solid batches have a list of their own, so a search there can
 * reach back to the first; in the layered list it may have to stop early.
 */
#include "engine/render/batch/draw_list.h"

#include <algorithm>

namespace zuv {

void DrawList::clear() {
    vertices_.clear();
    for (Scratch<Batch>* batches : {&solid_, &layered_}) {
        for (Batch& batch : batches->items()) {
            // Cleared batches stay alive in the list's memory and would go on holding their
            // textures. This must come before the list's own clear, which leaves items() empty.
            batch.texture.reset();
            batch.indices.clear();
        }
        batches->clear();
    }
}

Batch& DrawList::batch(const std::shared_ptr<Texture>& texture, Batch::Kind kind, Blend blend) {
    blend = blend == Blend::opaque ? Blend::alpha : blend;
    Scratch<Batch>& batches = kind == Batch::Kind::solid ? solid_ : layered_;
    const std::span<Batch> open = batches.items();
    // The order among solid faces does not matter, and a run of meshes shares its rims. All else must stay in order.
    for (auto earlier = open.rbegin(); earlier != open.rend(); ++earlier) {
        if (earlier->kind == kind && earlier->texture == texture && earlier->blend == blend) {
            return *earlier;
        }
        // Rims may look past other rims but not past a blended batch; a blended one can join only
        // the newest batch.
        if (kind == Batch::Kind::blended || earlier->kind == Batch::Kind::blended) {
            break;
        }
    }
    Batch& added = *batches.extend(1);
    added.texture = texture;
    added.kind = kind;
    added.blend = blend;
    return added;
}

int DrawList::draw_calls() const {
    // A batch may have been asked for just to hold its place in the order.
    const auto filled = [](const Batch& batch) { return batch.indices.size() > 0; };
    return static_cast<int>(std::ranges::count_if(solid(), filled) + std::ranges::count_if(layered(), filled));
}

} // namespace zuv
