#pragma once

#include "core/level/level.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace zuv {

/// A play of the reference file: a level, its taps, and what the rules must make of them at every tick.
struct ReferencePlay {
    std::string name;
    Level level;
    std::vector<int> taps;
    int max_ticks = 0;
    /// `outcome`, `ticks`, `taps`, `coins` and `trace`, in the form that `zuv-levels play --trace` prints.
    nlohmann::json expected;
};

inline std::vector<ReferencePlay> reference_plays() {
    std::vector<ReferencePlay> plays;
    std::ifstream file("fixtures/plays.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto play = nlohmann::json::parse(line);
        plays.push_back({play["name"], Level::from_text(play["level"].get<std::string>()).value(), play["taps"],
                         play["max_ticks"], play["expected"]});
    }
    return plays;
}

} // namespace zuv
