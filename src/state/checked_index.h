#pragma once

#include <iterator>

namespace zuv {

/// The entry at an index that may lie outside the table, or null.
template <typename Table>
auto* entry_at(Table& table, int index) {
    return index >= 0 && index < std::ssize(table) ? std::data(table) + index : nullptr;
}

} // namespace zuv
