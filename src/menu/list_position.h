#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace zuv {

/// Where the scrolling list that holds an entry stands, 0 at its bottom and 1 at its top; nothing when the entry is
/// not in such a list. An entry stands in the list's content, which stands in the list.
std::optional<float> list_position(const Node& entry);

} // namespace zuv
