#pragma once

#include "core/level/level.h"
#include "levels/level_sets.h"
#include "levels/proof/level_faults.h"

#include <span>
#include <string>
#include <vector>

namespace zuv {

/// What is wrong with a set as a whole. The levels are its first ones, in order, each without faults of its own.
Faults set_faults(const LevelSet& set, std::span<const Level> levels);

/// The difficulty of each level's taps solution, in order.
std::vector<int> difficulty_curve(std::span<const Level> levels);

/// What is known of a whole set once its levels have passed, for the rules that hold between sets.
struct SetOutline {
    const LevelSet* set = nullptr;
    std::vector<std::string> names;
    std::vector<int> curve;
};

/// What is wrong between sets: a name that two levels share, or a themed world no harder than a core one.
Faults faults_across_sets(std::span<const SetOutline> sets);

} // namespace zuv
