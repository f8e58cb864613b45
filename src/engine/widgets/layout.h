#pragma once

#include "engine/widgets/rect.h"

#include <vector>

namespace zuv {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Places the active children that have a rectangle, in their order, before every picture.
class Layout : public Widget {
public:
    Padding padding;
    /// Where the children, as one block, stand within the padded rectangle: (0, 1) is its upper left.
    Vec2 alignment{0.5F};

    /// At once, for code that needs the places now.
    virtual void arrange() = 0;

    void on_start() override { arrange(); }
    void on_late_frame() override { arrange(); }

protected:
    std::vector<Rect*> members() const;
    Box place_block(Vec2 size) const;
    static void place(Rect& member, const Box& cell);
};

/// Rows of equal cells. Each child is given the cell's size.
class GridLayout final : public Layout {
public:
    enum class Corner { upper_left, lower_left };

    Vec2 cell{100, 100};
    Vec2 spacing{0};
    int columns = 1;
    /// Where the first child goes.
    Corner start = Corner::upper_left;
    /// Fewer children than columns still stand in the columns from the start corner, as the rows above them do,
    /// rather than as a narrower block of their own.
    bool keeps_columns = false;

    void arrange() override;
};

/// One row, from left to right. Each child keeps its size.
class RowLayout final : public Layout {
public:
    float spacing = 0;

    /// Of the children, the gaps and the padding together.
    float width() const;
    void arrange() override;
};

} // namespace zuv
