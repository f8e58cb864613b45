#pragma once

#include "core/level/level.h"
#include "levels/solver/leeway.h"
#include "levels/solver/move_graph.h"

#include <cstdint>
#include <optional>

namespace zuv {

/// What a search looks for.
struct Goal {
    /// Fewest taps and then least time, or the other way round.
    SolutionKind kind = SolutionKind::time;
    /// The ticks that every tap must have.
    int leeway = time_solution_leeway;
    /// Beats added to the window of a leap, for levels where the plain one proves too hopeful; or taken off, where it
    /// proves too wary.
    int caution = 0;
    int least_taps = 0;
};

/// What searches have found. Each further search starts from it and can only improve it.
struct Findings {
    /// Proved by replay to have the goal's leeway.
    std::optional<Replay> best;
    /// A route that wins, but was turned down for want of leeway.
    std::optional<Taps> too_tight;
    /// The route with the most coins, and all the coins that any route reached.
    Taps furthest;
    CoinSet furthest_coins = 0;
    CoinSet reached_coins = 0;
};

struct SearchEffort {
    /// In simulated ticks, or their equal.
    std::int64_t work = 0;
    /// Nothing was left out, so a wider search would find no more.
    bool was_complete = true;
};

/// Follows routes through the graph beat by beat, at most `width` of them at each beat.
SearchEffort search_routes(MoveGraph& graph, const Goal& goal, int width, Findings& findings);

} // namespace zuv
