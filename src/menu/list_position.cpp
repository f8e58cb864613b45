/*
 * Reads the scroll position from the entry's grandparent; a missing parent, grandparent or
 * ScrollView gives nullopt instead.
 */
#include "menu/list_position.h"

#include "engine/widgets/scroll_view.h"

namespace zuv {

std::optional<float> list_position(const Node& entry) {
    const Node* content = entry.parent();
    const Node* list = content ? content->parent() : nullptr;
    if (const auto* scroll = list ? list->get<ScrollView>() : nullptr) {
        return scroll->position();
    }
    return std::nullopt;
}

} // namespace zuv
