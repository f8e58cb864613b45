#pragma once

#include "core/level/level.h"

#include <vector>

namespace zuv {

/// A level's cells, prepared for being held against many others.
class Likeness {
public:
    explicit Likeness(const Level& level);

    /// Whether some turn of this level has nine tenths of its cells, and of the other's, in common with the other.
    bool is_like(const Likeness& other) const;

private:
    struct Filled {
        int ring = 0;
        int segment = 0;
        CELL_ID kind = CELL_ID::NONE;
    };

    Level level_;
    std::vector<Filled> filled_;
};

} // namespace zuv
