/*
 * Turns a drawn level into a solved one, by a search or from an earlier solution. Both ways end in
 * with_solutions, which stores the taps, derives the targets and has the result checked. Layout
 * faults are looked for first, so a level that breaks the layout rules costs no search.
 */
#include "levels/level_maker.h"

#include "core/rules/playback.h"
#include "levels/proof/daily_options.h"
#include "levels/proof/route_facts.h"
#include "levels/solver/solver.h"

#include <algorithm>

namespace zuv {
namespace {

MadeLevel with_solutions(Level level, Slot slot, const Solutions& solutions) {
    const Course course(level);
    level.set_solution(SolutionKind::taps, solutions.fewest_taps);
    level.set_solution(SolutionKind::time, solutions.least_time);
    level.set_same_solutions(solutions.fewest_taps == solutions.least_time);
    level.set_taps_target(static_cast<int>(solutions.fewest_taps.size()));
    // The time target has to be set before the daily options, because settling a coin option
    // measures its limit against it.
    level.set_time_target(play_back(course, solutions.least_time, longest_level_ticks).tick());
    for (int option = 0; option < shipped_daily_options; ++option) {
        level.set_daily_option(option, settle_daily_option(level, level.daily_option(option)));
    }
    return {level, solution_faults(level, slot), solutions.fewest_taps, solutions.remark};
}

std::span<const int> cells_of(const Level& level) {
    return level.values().first(level_index::cells_end).subspan(level_index::first_cell);
}

} // namespace

MadeLevel make_level(const Level& drawn, Slot slot) {
    if (const Faults faults = layout_faults(drawn, slot); !faults.empty()) {
        return {drawn, faults};
    }
    const Solutions solutions = solve(Course(drawn), slot.set->leeway(slot.number));
    if (!solutions.failure.empty()) {
        // The level stays without solutions here, and the solver's taps go along only as a route
        // to show.
        return {drawn, {solutions.failure}, solutions.fewest_taps};
    }
    return with_solutions(drawn, slot, solutions);
}

std::optional<MadeLevel> remake_level(const Level& drawn, Slot slot, const Level& earlier) {
    // Only the cells are compared. Theme and daily options come from `drawn`, so a change to them
    // needs no new search.
    if (!std::ranges::equal(cells_of(drawn), cells_of(earlier)) || !layout_faults(drawn, slot).empty()) {
        return std::nullopt;
    }
    const MadeLevel made = with_solutions(
        drawn, slot, {stored_taps(earlier, SolutionKind::taps), stored_taps(earlier, SolutionKind::time)});
    return made.faults.empty() ? std::optional(made) : std::nullopt;
}

} // namespace zuv
