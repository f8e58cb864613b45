#pragma once

#include "core/rules/attempt.h"

#include <vector>

namespace zuv {

inline constexpr int shortest_level_ticks = 300;
inline constexpr int longest_level_ticks = 4500;
/// The leeway that every tap of a time solution has.
inline constexpr int time_solution_leeway = 4;

/// The ticks of a play's taps, in order.
using Taps = std::vector<int>;

/// The consecutive ticks to which one tap can be moved, the others staying, with the level won at most 2 s later.
struct Leeway {
    int first = 0;
    int last = 0;

    int ticks() const { return last - first + 1; }
};

/// One play of some taps, remembered tick by tick so that variations of it are quick to try.
class Replay {
public:
    /// The course must outlive the replay.
    Replay(const Course& course, Taps taps);

    const Taps& taps() const { return taps_; }
    /// From the start, at index 0, to the end of the play.
    const std::vector<AttemptState>& states() const { return states_; }
    int ticks() const { return states_.back().tick; }
    /// Won, with every tap accepted.
    bool is_solution() const;

    /// Of a solution's tap. It looks no further than `reach` ticks to either side.
    Leeway leeway(int tap, int reach) const;
    /// Whether this is a solution whose every tap has that much leeway.
    bool has_leeway(int ticks) const;

private:
    bool wins_with(int tap, int tick) const;

    const Course* course_;
    Taps taps_;
    std::vector<AttemptState> states_;
};

} // namespace zuv
