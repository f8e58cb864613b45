/*
 * Lays the filled cells of one level over another at each turn of the disc, and leaves a turn as
 * soon as too few matches remain possible.
 */
#include "levels/proof/likeness.h"

#include "core/level/disc_grid.h"
#include "levels/design/notation.h"

#include <algorithm>

namespace zuv {

Likeness::Likeness(const Level& level) : level_(level) {
    for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
        if (level.cell(index) != CELL_ID::NONE) {
            filled_.push_back(
                {Utilities::ConvertIndexToLayer(index), Utilities::ConvertIndexToSegment(index), level.cell(index)});
        }
    }
}

bool Likeness::is_like(const Likeness& other) const {
    const auto most = std::max(std::ssize(filled_), std::ssize(other.filled_));
    // With 25 cells in the fuller level, 2 may miss and 23 must match. A sparse level is thus not
    // like a dense one that contains it.
    const auto needed = most - most / 10;
    for (int turn = 0; turn < column_count; ++turn) {
        auto possible = std::ssize(filled_);
        for (auto cell = filled_.begin(); cell != filled_.end() && possible >= needed; ++cell) {
            // A fine ring has two segments to a column, so it turns by twice as many.
            const int segment = cell->segment + (Utilities::is_fine_layer(cell->ring) ? 2 * turn : turn);
            possible -= other.level_.cell(Utilities::cell_index(cell->ring, segment)) == cell->kind ? 0 : 1;
        }
        if (possible >= needed) {
            return true;
        }
    }
    return false;
}

} // namespace zuv
