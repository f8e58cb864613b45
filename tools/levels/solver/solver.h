#pragma once

#include "core/rules/course.h"
#include "levels/solver/leeway.h"

#include <string>

namespace zuv {

struct Solutions {
    /// When the level is not solved, the most promising try.
    Taps fewest_taps;
    Taps least_time;
    /// Why the level is not solved; empty if it is.
    std::string failure;
    /// Something that the designer should know of a solved level.
    std::string remark;
};

/// Finds both solutions of a level with 1 to 20 coins. The taps solution has `leeway` ticks for every tap.
/// The search is bounded by work and not by time, so it finds the same everywhere.
Solutions solve(const Course& course, int leeway);

} // namespace zuv
