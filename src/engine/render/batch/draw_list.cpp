#include "engine/render/batch/draw_list.h"

namespace zuv {

void DrawList::clear() {
    vertices_.clear();
    for (Scratch<Batch>* batches : {&solid_, &layered_}) {
        for (Batch& batch : batches->items()) {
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
    // The order among solid faces does not matter, nor among the rims of a run of meshes.
    for (auto earlier = open.rbegin(); earlier != open.rend() && earlier->kind == kind; ++earlier) {
        if (earlier->texture == texture && earlier->blend == blend) {
            return *earlier;
        }
        if (kind == Batch::Kind::blended) {
            break;
        }
    }
    Batch& added = *batches.extend(1);
    added.texture = texture;
    added.kind = kind;
    added.blend = blend;
    return added;
}

} // namespace zuv
