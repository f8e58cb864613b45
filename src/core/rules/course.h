#pragma once

#include "core/level/level.h"

#include <array>

namespace zuv {

/// What the physics reads of a level. It never changes, so any number of attempts and threads can share it.
class Course {
public:
    /// Of ring 26 only the first cell can be touched. Solutions rely on that.
    static constexpr int last_cell = level_index::editable_end;

    explicit Course(const Level& level);

    /// The cell as built; NONE for any index outside the cells that can be touched.
    CELL_ID cell(int index) const { return index >= 0 && index <= last_cell ? cells_[index] : CELL_ID::NONE; }
    /// A coin was built there.
    bool has_coin(int index) const { return index < level_index::editable_end && cell(index) == CELL_ID::COIN; }
    int coin_count() const { return coin_count_; }

private:
    std::array<CELL_ID, last_cell + 1> cells_{};
    int coin_count_ = 0;
};

} // namespace zuv
