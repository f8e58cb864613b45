/*
 * Copies the cells up to and including last_cell, so later reads need no Level.
 */
#include "core/rules/course.h"

namespace zuv {

Course::Course(const Level& level) : coin_count_(level.count(CELL_ID::COIN)) {
    for (int index = 0; index <= last_cell; ++index) {
        cells_[index] = level.cell(index);
    }
}

} // namespace zuv
