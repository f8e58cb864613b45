#pragma once

#include "core/rules/attempt.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zuv {

/// The search thinks in beats of this many ticks; polishing finds the ticks between.
inline constexpr int beat_ticks = 3;
/// The widest window that a leap may have, in beats.
inline constexpr int widest_window = 6;

/// One bit for each coin of the level, in the order of their cells.
using CoinSet = std::uint32_t;

/// Every way of moving through one level, worked out with the game's own rules when first asked for.
///
/// A node is a stance: a situation, on a beat, in which a tap would be accepted. Coins do not change how the player
/// moves, so a stance leaves them out and serves every route that passes through it.
class MoveGraph {
public:
    static constexpr int nowhere = -1;

    struct Move {
        /// The next stance; `nowhere` if there is none, though the coins on the way still count.
        int to = nowhere;
        int beats = 0;
        CoinSet coins = 0;
    };

    /// The course must outlive the graph, and has at most 20 coins.
    explicit MoveGraph(const Course& course);

    const Course& course() const { return *course_; }
    /// The cell of each bit of a `CoinSet`.
    const std::vector<int>& coin_cells() const { return coin_cells_; }
    /// Ticks simulated so far: the measure of work, as no clock may decide what is found.
    std::int64_t steps() const { return steps_; }

    /// The opening fall.
    Move opening() { return play({}, false).move; }
    /// Not tapping.
    Move wait(int stance) { return flight(stance, false).move; }
    /// A tap anywhere in the `window` beats from now. It leads somewhere only if all those taps come to the same, and
    /// has the coins that all of them collect. This is how leeway is built into every route.
    Move leap(int stance, int window);
    /// The beat of a leap's window on which a route taps.
    static int tap_beat(int window) { return (window + 1) / 2; }
    /// How long a wait (window 0) or a leap takes to collect these of its coins.
    int ticks_to_collect(int stance, int window, CoinSet coins);

    /// Stances of one place differ too little to be worth telling apart. Places are numbered from 0.
    int place(int stance) const { return summaries_[stance].place; }
    /// A stretch of one ring, with the direction of play.
    int zone(int stance) const { return summaries_[stance].zone; }
    /// Roughly how many fade cells have been used up.
    int wear(int stance) const { return summaries_[stance].wear; }

private:
    struct Flight {
        Move move;
        /// Index into `pickups_`, if there are coins.
        int pickups = 0;
    };
    struct Stance {
        AttemptState state;
        std::array<std::optional<Flight>, 2> flights;
    };
    /// What the search reads of a stance all the time, kept apart to stay in the cache.
    struct Summary {
        int place = 0;
        int zone = 0;
        int wear = 0;
        /// The window of `leap`; 0 until one is known.
        int window = 0;
        Move leap;
    };
    /// The tick of a flight on which each coin is collected.
    using Pickups = std::array<std::int16_t, GlobalSettings::MAXIMUM_COINS_LEVEL_EDITOR>;

    Flight flight(int stance, bool tap);
    Flight play(const AttemptState& from, bool tap);
    int stance_of(AttemptState state);
    Move find_leap(int stance, int window);
    Move join(std::vector<Move> tries, int window);

    const Course* course_;
    std::vector<int> coin_cells_;
    std::deque<Stance> stances_;
    std::vector<Summary> summaries_;
    std::vector<Pickups> pickups_;
    std::unordered_map<std::uint64_t, int> stance_numbers_;
    std::unordered_map<std::uint64_t, int> place_numbers_;
    std::int64_t steps_ = 0;
};

} // namespace zuv
