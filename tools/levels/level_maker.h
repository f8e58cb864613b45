#pragma once

#include "core/level/level.h"
#include "levels/level_sets.h"
#include "levels/proof/level_faults.h"
#include "levels/solver/leeway.h"

#include <optional>
#include <string>

namespace zuv {

struct MadeLevel {
    /// Without solutions if none were found.
    Level level;
    Faults faults;
    /// The taps solution, or else the most promising try.
    Taps route;
    std::string remark;
};

/// Solves a drawn level, and fills in its solutions, targets and daily options.
MadeLevel make_level(const Level& drawn, Slot slot);

/// The same without a search, if `earlier` was made from the same cells and its solutions keep the slot's rules.
std::optional<MadeLevel> remake_level(const Level& drawn, Slot slot, const Level& earlier);

} // namespace zuv
