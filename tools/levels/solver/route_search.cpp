/*
 * Searches for taps that collect all coins, going through the beats in order. Routes are listed
 * under the beat of their arrival; each list is pruned and cut to the width, and the survivors
 * that no recorded visit covers are extended by a wait and by a leap. A route with all coins
 * leaves the lists and is replayed, and only such a replay can become the best. A new best
 * tightens the pruning from then on, and the findings carry over to the next search.
 */
#include "levels/solver/route_search.h"

#include "levels/solver/polish.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>
#include <vector>

namespace zuv {
namespace {

constexpr int most_taps = 60;
constexpr int last_beat = longest_level_ticks / beat_ticks;
/// How many earlier visits a place remembers.
constexpr int visits_remembered = 32;
/// A route with the same coins as its neighbour in the zone stands this much further back in the queue.
constexpr int twin_penalty = 6;
/// Using up a fade cell sets a route back as far as this many taps.
constexpr int wear_lag = 12;
// Past this many, the search goes on but replays no more finished routes.
constexpr int most_failed_proofs = 60;
/// A search gives up when it has simulated this many ticks.
constexpr std::int64_t most_steps = 12'000'000;
constexpr int no_tap = -1;

/// A way of getting to a stance.
struct Route {
    int stance = 0;
    CoinSet coins = 0;
    int taps = 0;
    /// Index into the search's tap links.
    int last_tap = no_tap;
    /// Lower is better: first within its group, then among all.
    int rank = 0;
    int lag = 0;
    int group = 0;
};

// Routes share their earlier taps as a tree of links, so branching copies one index and not a
// list.
struct TapLink {
    int tick = 0;
    int previous = no_tap;
};

struct Visit {
    CoinSet coins = 0;
    int cost = 0;

    // Equal visits cover each other, so the second of two like routes is turned down. Coins 0111
    // cover 0101 at the same cost, but never 1000.
    bool covers(const Visit& other) const { return (other.coins & ~coins) == 0 && cost <= other.cost; }
};

class RouteSearch {
public:
    // With a `beat_ticks` of 3, a leeway of 6 and no caution give a window of 7 / 3 = 2 beats. The
    // lower bound of 1 keeps a leap apart from a wait, which is window 0.
    RouteSearch(MoveGraph& graph, const Goal& goal, int width, Findings& findings)
        : graph_(graph),
          goal_(goal),
          width_(width),
          findings_(findings),
          window_(std::clamp((goal.leeway + beat_ticks - 2) / beat_ticks + goal.caution, 1, widest_window)),
          coin_count_(graph.course().coin_count()),
          all_coins_((CoinSet{1} << coin_count_) - 1) {}

    SearchEffort run() {
        const std::int64_t steps_before = graph_.steps();
        arrive({}, 0, graph_.opening());
        for (int beat = 0; beat < last_beat && graph_.steps() - steps_before < most_steps; ++beat) {
            for (const Route& route : choose(std::exchange(arrivals_[beat], {}), beat)) {
                // `choose` has already dropped routes outdone at earlier beats; this second test
                // catches those outdone by a route extended a moment ago on the same beat.
                if (record_visit(route)) {
                    extend(route, beat);
                }
            }
        }
        effort_.work += graph_.steps() - steps_before;
        return effort_;
    }

private:
    std::pair<int, int> score(int taps, int ticks) const {
        return goal_.kind == SolutionKind::taps ? std::pair{taps, ticks} : std::pair{ticks, taps};
    }

    // Only a strictly better score passes. Taps and ticks never shrink along a route, so one that
    // fails here partway can be dropped for good.
    bool can_improve(int taps, int ticks) const {
        const std::optional<Replay>& best = findings_.best;
        return taps <= most_taps && ticks <= longest_level_ticks &&
               (!best || score(taps, ticks) < score(static_cast<int>(best->taps().size()), best->ticks()));
    }

    // When time counts, the cost is the number of taps still owed: with `least_taps` at 10, a
    // route of 7 taps costs 3 and one of 12 costs 0. Extra taps beyond the minimum are therefore
    // no drawback.
    Visit visit_of(const Route& route) const {
        return {route.coins,
                goal_.kind == SolutionKind::taps ? route.taps : std::max(0, goal_.least_taps - route.taps)};
    }

    std::vector<Visit>& visits_to(int stance) {
        const auto place = static_cast<std::size_t>(graph_.place(stance));
        visits_.resize(std::max(visits_.size(), place + 1));
        return visits_[place];
    }

    /// Another route was here no later, with these coins and at no more cost.
    bool is_outdone(const Route& route) {
        const Visit visit = visit_of(route);
        return std::ranges::any_of(visits_to(route.stance), [&](const Visit& old) { return old.covers(visit); });
    }

    bool record_visit(const Route& route) {
        if (is_outdone(route)) {
            return false;
        }
        const Visit visit = visit_of(route);
        std::vector<Visit>& visits = visits_to(route.stance);
        std::erase_if(visits, [&](const Visit& old) { return visit.covers(old); });
        // Forgetting the oldest visit can only let a needless route through; it never turns a
        // useful one away.
        if (std::ssize(visits) == visits_remembered) {
            visits.erase(visits.begin());
        }
        visits.push_back(visit);
        return true;
    }

    /// Sets how far a route is behind, and which others it competes with.
    void weigh(Route& route) const {
        const int missing = coin_count_ - std::popcount(route.coins);
        route.group = graph_.zone(route.stance);
        if (goal_.kind == SolutionKind::taps && findings_.best) {
            // Taps stay below the factor, so each pair of zone and tap count has a group of its
            // own.
            route.group = route.group * (most_taps + 1) + route.taps;
            // Measures the route against the pace of the best. With 10 coins and a best of 20
            // taps, half the coins after 10 taps gives 5 * 20 + 10 * 10 = 200; a smaller sum is
            // ahead of that pace.
            route.lag = missing * static_cast<int>(findings_.best->taps().size()) + route.taps * coin_count_;
        } else {
            // One coin outweighs any number of taps allowed: without wear, 2 missing coins and 60
            // taps give 182, while 3 missing and no taps give 183.
            route.lag = missing * (most_taps + 1) + route.taps + wear_lag * graph_.wear(route.stance);
        }
    }

    /// The best of each group come before the second best of any, so that a lead in coins which ends in a trap does
    /// not crowd out the routes elsewhere. Both orders are total, so every library sorts alike.
    std::vector<Route> choose(std::vector<Route> routes, int beat) {
        effort_.work += std::ssize(routes);
        std::erase_if(routes, [&](const Route& route) {
            return !can_improve(route.taps, beat * beat_ticks) || is_outdone(route);
        });
        for (Route& route : routes) {
            weigh(route);
        }
        std::ranges::sort(routes, {}, [](const Route& route) {
            return std::tie(route.group, route.lag, route.coins, route.stance, route.last_tap);
        });
        // Only neighbours are compared, so this relies on the sort above; the first of each run
        // stays.
        const auto twins = std::ranges::unique(routes, {}, [this](const Route& route) {
            return std::tuple(graph_.place(route.stance), route.coins, route.taps);
        });
        routes.erase(twins.begin(), twins.end());
        if (std::ssize(routes) <= width_) {
            return routes;
        }

        for (std::size_t next = 0; next < routes.size(); ++next) {
            const Route& ahead = routes[std::max<std::size_t>(next, 1) - 1];
            const bool leads = next == 0 || ahead.group != routes[next].group;
            // Within a group, coins A, A, B get the ranks 0, 6 and 7, since the penalty is passed
            // on to those behind.
            routes[next].rank = leads ? 0 : ahead.rank + (ahead.coins == routes[next].coins ? twin_penalty : 1);
        }
        std::ranges::sort(routes, {}, [](const Route& route) {
            return std::tie(route.rank, route.lag, route.coins, route.stance, route.last_tap);
        });
        routes.resize(width_);
        effort_.was_complete = false;
        return routes;
    }

    void extend(Route route, int beat) {
        follow(route, beat, graph_.wait(route.stance), 0);
        // The wait must be followed before this line, as it must not be charged for the tap.
        if (!can_improve(++route.taps, beat * beat_ticks)) {
            return;
        }
        const MoveGraph::Move leap = graph_.leap(route.stance, window_);
        // A leap that leads nowhere is still worth following if it brings a new coin, which may be
        // the last one missing.
        if (leap.to != MoveGraph::nowhere || (leap.coins & ~route.coins) != 0) {
            // On beat 10 with a window of 2, the tap falls on beat 11, hence tick 11 * 3 + 1 = 34.
            links_.push_back({(beat + MoveGraph::tap_beat(window_)) * beat_ticks + 1, route.last_tap});
            route.last_tap = static_cast<int>(links_.size()) - 1;
            follow(route, beat, leap, window_);
        }
    }

    void follow(const Route& route, int beat, const MoveGraph::Move& move, int window) {
        if ((route.coins | move.coins) != all_coins_) {
            arrive(route, beat, move);
            return;
        }
        // The play ends with the last missing coin and not with the move, so only the ticks up to
        // that coin count.
        const int ticks = beat * beat_ticks + graph_.ticks_to_collect(route.stance, window, all_coins_ & ~route.coins);
        if (route.taps >= goal_.least_taps && can_improve(route.taps, ticks) && failed_proofs_ < most_failed_proofs) {
            prove(taps_of(route));
        }
    }

    void arrive(Route route, int beat, const MoveGraph::Move& move) {
        route.coins |= move.coins;
        route.stance = move.to;
        findings_.reached_coins |= route.coins;
        if (std::popcount(route.coins) > std::popcount(findings_.furthest_coins)) {
            findings_.furthest_coins = route.coins;
            findings_.furthest = taps_of(route);
        }
        // Coins were counted above even for a dead end; only a route with a stance and time left
        // goes on. The bound also keeps the index inside `arrivals_`.
        if (move.to != MoveGraph::nowhere && beat + move.beats < last_beat) {
            arrivals_[beat + move.beats].push_back(route);
        }
    }

    Taps taps_of(const Route& route) const {
        Taps taps;
        for (int link = route.last_tap; link != no_tap; link = links_[link].previous) {
            taps.push_back(links_[link].tick);
        }
        std::ranges::reverse(taps);
        return taps;
    }

    /// The graph only makes leeway likely; a replay decides.
    void prove(const Taps& taps) {
        Replay replay(graph_.course(), taps);
        bool is_playable = replay.has_leeway(goal_.leeway);
        // Centring can give a winning route the room it lacks. If it does not, the centred taps
        // are kept to show how near it came.
        if (!is_playable && replay.is_solution()) {
            replay = centre_taps(graph_.course(), std::move(replay), longest_level_ticks);
            is_playable = replay.has_leeway(goal_.leeway);
            if (!is_playable) {
                findings_.too_tight = replay.taps();
            }
        }
        // The length is asked again because centring may have changed it, and the replay's own
        // ticks are what count. A playable route that is no better also adds to the failures.
        if (is_playable && can_improve(static_cast<int>(taps.size()), replay.ticks())) {
            findings_.best = std::move(replay);
        } else {
            ++failed_proofs_;
        }
    }

    MoveGraph& graph_;
    Goal goal_;
    int width_;
    Findings& findings_;
    int window_;
    // Must stay declared before `all_coins_`, whose initializer reads it.
    int coin_count_;
    CoinSet all_coins_;
    /// By beat.
    std::vector<std::vector<Route>> arrivals_{last_beat};
    /// By place.
    std::vector<std::vector<Visit>> visits_;
    std::vector<TapLink> links_;
    int failed_proofs_ = 0;
    SearchEffort effort_;
};

} // namespace

SearchEffort search_routes(MoveGraph& graph, const Goal& goal, int width, Findings& findings) {
    return RouteSearch(graph, goal, width, findings).run();
}

} // namespace zuv
