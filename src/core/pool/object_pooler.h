#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

struct ObjectPoolItem {
    std::string tag;
    /// Makes one copy out of an empty node, which is inactive and bears the tag as its name.
    std::function<void(Node&)> objectToPool;
    /// Copies made when the scene starts.
    int amountToPool = 0;
    /// Whether another copy may be made when all are busy.
    bool shouldExpand = false;
};

/// Keeps copies of the effects that are made often, below its own node, and hands them out by tag.
/// Nothing is given back: a copy is free whenever it is not active in the hierarchy.
class OBJECT_POOLER final : public Component {
public:
    /// The newest pool.
    static inline Ref<OBJECT_POOLER> SharedInstance;

    /// Filled by the scene's builder.
    std::vector<ObjectPoolItem> itemsToPool;

    /// The oldest free copy, or null. The caller places and activates it.
    Node* GetPooledObject(std::string_view tag);
    int num_objects_active(std::string_view tag) const;

    void on_create() override { SharedInstance = this; }
    void on_start() override;

private:
    struct Copy {
        std::size_t item;
        Ref<Node> node;
    };

    Node& make_copy(std::size_t item);
    bool has_tag(const Copy& copy, std::string_view tag) const;

    std::vector<Copy> pooledObjects;
};

} // namespace zuv
