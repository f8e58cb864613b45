/*
 * Places child rectangles as one block inside the padded rectangle of the layout's node. arrange()
 * collects the members, has place_block() align the block's size, and gives each member its cell
 * through place(). Members are collected anew each time, so children may come, go or be switched
 * off between calls.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

namespace zuv {

std::vector<Rect*> Layout::members() const {
    std::vector<Rect*> found;
    for (const auto& child : node().children_view()) {
        if (Rect* member = child->get<Rect>(); member && child->active()) {
            found.push_back(member);
        }
    }
    return found;
}

Box Layout::place_block(Vec2 size) const {
    const Box whole = rect().box();
    const Box inner{whole.min + Vec2(padding.left, padding.bottom), whole.max - Vec2(padding.right, padding.top)};
    // Shares out the space left over: 200 in a width of 300 at alignment 0.5 leaves 50 on each
    // side. A block that is too large overhangs by the same rule.
    const Vec2 corner = inner.min + (inner.size() - size) * alignment;
    return {corner, corner + size};
}

void Layout::place(Rect& member, const Box& cell) {
    const Vec2 position = cell.at(member.pivot());
    // Writes the position only when it changes, as this runs every frame.
    if (Vec2(member.node().position()) != position) {
        member.at(position.x, position.y);
    }
}

void GridLayout::arrange() {
    const std::vector<Rect*> cells = members();
    const int count = static_cast<int>(cells.size());
    // At least 1 in either case, even with no children, since the next line divides by it.
    const int across = keeps_columns ? std::max(columns, 1) : std::clamp(columns, 1, std::max(count, 1));
    // Rounds up: 5 children in 3 columns take 2 rows.
    const int rows = (count + across - 1) / across;
    const Vec2 pitch = cell + spacing;
    // A pitch includes a gap after each cell, so the last gap is taken off again.
    const Box block = place_block(Vec2(across, rows) * pitch - spacing);

    for (int index = 0; index < count; ++index) {
        // Rows count upwards from the bottom, so a start at the upper left turns them round.
        const int row = start == Corner::lower_left ? index / across : rows - 1 - index / across;
        const Vec2 corner = block.min + Vec2(index % across, row) * pitch;
        cells[index]->set_size(cell);
        place(*cells[index], {corner, corner + cell});
    }
}

float RowLayout::width() const {
    float total = 0;
    for (const Rect* member : members()) {
        total += member->size().x + spacing;
    }
    // Takes off the gap after the last child; without children that would be negative, hence the
    // 0.
    return padding.left + std::max(total - spacing, 0.0F) + padding.right;
}

void RowLayout::arrange() {
    float left = place_block({width() - padding.left - padding.right, 0}).min.x;
    for (Rect* member : members()) {
        const Vec2 size = member->size();
        // Each child is aligned by its own height, so only the left edge is shared.
        const Vec2 corner(left, place_block(size).min.y);
        place(*member, {corner, corner + size});
        left += size.x + spacing;
    }
}

} // namespace zuv
