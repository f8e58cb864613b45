#include "levels/solver/solver.h"

#include "levels/design/notation.h"
#include "levels/solver/polish.h"
#include "levels/solver/route_search.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace zuv {
namespace {

constexpr int narrowest = 48;
constexpr int widest = 3072;
constexpr int widening = 4;
/// A search that took more work than this is not repeated wider: the first to improve a route, the second to find one.
constexpr std::int64_t improving_work = 1'500'000;
constexpr std::int64_t finding_work = 3'000'000;
constexpr int extra_caution = 2;
/// A tap that is kept in the air before a landing has more room in play than its leap's window shows, so a search with
/// a narrower window can offer a route of fewer taps; the replay still proves every route at the full leeway.
constexpr int hopeful_caution = -1;

enum class Until { found, best };

void search_ever_wider(MoveGraph& graph, const Goal& goal, Until until, Findings& findings) {
    for (int width = narrowest; width <= widest; width *= widening) {
        const SearchEffort effort = search_routes(graph, goal, width, findings);
        if (effort.was_complete || effort.work > (findings.best ? improving_work : finding_work) ||
            (findings.best && until == Until::found)) {
            return;
        }
    }
}

Findings find_fewest_taps(MoveGraph& graph, int leeway) {
    Findings findings;
    Goal goal{.leeway = leeway};
    search_ever_wider(graph, goal, Until::found, findings);
    if (!findings.best && findings.too_tight) {
        goal.caution = extra_caution;
        search_ever_wider(graph, goal, Until::found, findings);
    }
    if (findings.best) {
        goal.kind = SolutionKind::taps;
        search_ever_wider(graph, goal, Until::best, findings);
        // On a graph of its own, and only for fewer taps, so that a level keeps the routes that the plain window found.
        MoveGraph hopeful_graph(graph.course());
        Findings hopeful{.best = findings.best};
        goal.caution = hopeful_caution;
        search_ever_wider(hopeful_graph, goal, Until::best, hopeful);
        if (hopeful.best->taps().size() < findings.best->taps().size()) {
            findings.best = std::move(hopeful.best);
        }
    }
    return findings;
}

Replay find_least_time(MoveGraph& graph, const Replay& start, int least_taps) {
    Findings findings{.best = start};
    search_ever_wider(graph, {.least_taps = least_taps}, Until::best, findings);
    return hasten(graph.course(), *findings.best, time_solution_leeway);
}

/// Centred taps are easier to copy from a solution that one watches.
Replay centred(const Course& course, const Replay& solution, int leeway, int latest_tick) {
    const Replay moved = centre_taps(course, solution, latest_tick);
    return moved.has_leeway(leeway) ? moved : solution;
}

std::string coin_names(const MoveGraph& graph, CoinSet coins) {
    std::vector<std::string> names;
    for (std::size_t coin = 0; coin < graph.coin_cells().size(); ++coin) {
        if ((coins >> coin & 1) != 0) {
            names.push_back(cell_name(graph.coin_cells()[coin]));
        }
    }
    return fmt::format("{}", fmt::join(names, " "));
}

Solutions explain_tight_route(const Course& course, const Taps& taps, int leeway) {
    const Replay replay = centre_taps(course, Replay(course, taps), longest_level_ticks);
    std::string failure = fmt::format("no route found with leeway {}", leeway);
    for (int tap = 0; tap < std::ssize(taps); ++tap) {
        if (const int ticks = replay.leeway(tap, leeway).ticks(); ticks < leeway) {
            failure += fmt::format("; tap {} at {} has {}", tap + 1,
                                   place_name(replay.states()[replay.taps()[tap] - 1]), ticks);
        }
    }
    return {.fewest_taps = replay.taps(), .failure = failure};
}

Solutions explain_failure(MoveGraph& graph, Findings findings, int leeway) {
    if (!findings.too_tight && leeway > time_solution_leeway) {
        search_ever_wider(graph, {}, Until::found, findings);
    }
    if (findings.best || findings.too_tight) {
        return explain_tight_route(graph.course(), findings.best ? findings.best->taps() : *findings.too_tight, leeway);
    }
    const std::string unreached = coin_names(graph, ~findings.reached_coins);
    return {.fewest_taps = findings.furthest,
            .failure = unreached.empty() ? "found no route of 45 s with all coins; the best misses " +
                                               coin_names(graph, ~findings.furthest_coins)
                                         : "coins never reached: " + unreached};
}

} // namespace

Solutions solve(const Course& course, int leeway) {
    MoveGraph graph(course);
    Findings findings = find_fewest_taps(graph, leeway);
    if (!findings.best) {
        // The search's nearest route, once centred, can have the room that its first proof missed.
        Solutions failed = explain_failure(graph, findings, leeway);
        if (Replay nearest(course, failed.fewest_taps); nearest.has_leeway(leeway)) {
            findings.best = std::move(nearest);
        } else {
            return failed;
        }
    }
    Replay fewest = centred(course, *findings.best, leeway, longest_level_ticks);
    Replay quickest = find_least_time(graph, fewest, 0);

    std::string remark;
    if (quickest.taps().size() < fewest.taps().size()) {
        if (const Replay eased = centre_taps(course, quickest, longest_level_ticks); eased.has_leeway(leeway)) {
            fewest = eased;
        } else {
            remark = fmt::format("a tighter route takes only {} taps", quickest.taps().size());
            quickest = find_least_time(graph, fewest, static_cast<int>(fewest.taps().size()));
        }
    }
    quickest = centred(course, quickest, time_solution_leeway, quickest.ticks());
    if (quickest.taps().size() == fewest.taps().size() && quickest.has_leeway(leeway)) {
        fewest = quickest;
    }
    return {.fewest_taps = fewest.taps(), .least_time = quickest.taps(), .remark = remark};
}

} // namespace zuv
