/*
 * Fills the pool with inactive copies at start and lends them out by scanning in the order they
 * were made. A copy counts as taken once its caller activates it, so asking twice without doing
 * that yields the same node. Copies refer to their item by index, so itemsToPool must keep its
 * order once they exist.
 */
#include "core/pool/object_pooler.h"

#include <algorithm>

namespace zuv {

void OBJECT_POOLER::on_start() {
    for (std::size_t item = 0; item < itemsToPool.size(); ++item) {
        for (int made = 0; made < itemsToPool[item].amountToPool; ++made) {
            make_copy(item);
        }
    }
}

Node* OBJECT_POOLER::GetPooledObject(std::string_view tag) {
    for (const Copy& copy : pooledObjects) {
        if (copy.node && !copy.node->active_in_hierarchy() && has_tag(copy, tag)) {
            return copy.node.get();
        }
    }
    // No copy is free: the first item with this tag that may expand makes one more, which stays in
    // the pool.
    for (std::size_t item = 0; item < itemsToPool.size(); ++item) {
        if (itemsToPool[item].tag == tag && itemsToPool[item].shouldExpand) {
            return &make_copy(item);
        }
    }
    return nullptr;
}

int OBJECT_POOLER::num_objects_active(std::string_view tag) const {
    return static_cast<int>(std::ranges::count_if(pooledObjects, [this, tag](const Copy& copy) {
        return copy.node && copy.node->active_in_hierarchy() && has_tag(copy, tag);
    }));
}

Node& OBJECT_POOLER::make_copy(std::size_t item) {
    Node& copy = node().add_child(itemsToPool[item].tag);
    copy.set_active(false);
    itemsToPool[item].objectToPool(copy);
    pooledObjects.push_back({item, copy});
    return copy;
}

bool OBJECT_POOLER::has_tag(const Copy& copy, std::string_view tag) const {
    return itemsToPool[copy.item].tag == tag;
}

} // namespace zuv
