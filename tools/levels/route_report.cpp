/*
 * Replays stored or given taps and turns the recorded states into text: one line of figures, one
 * line of events, or a map of the disc. The last two walk the same stretch of states, which ends
 * with a win or soon after the last tap of another play. Events come from comparing neighbouring
 * states.
 */
#include "levels/route_report.h"

#include "core/level/disc_grid.h"
#include "levels/design/notation.h"
#include "levels/proof/route_facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zuv {
namespace {

/// How long a play that does not win is followed after its last tap.
constexpr int aftermath_ticks = 300;

// The span points into the replay, which must outlive it. The 1 added counts the state at index 0:
// a play lost at tick 500 shows 501 states, or 401 if its last tap was at tick 100.
std::span<const AttemptState> shown_states(const Replay& replay) {
    const int end = (replay.taps().empty() ? 0 : replay.taps().back()) + aftermath_ticks;
    return std::span(replay.states())
        .first((replay.is_solution() ? replay.ticks() : std::min(replay.ticks(), end)) + 1);
}

/// What happened between two ticks, other than a tap; empty if nothing did.
std::string_view happening(const AttemptState& before, const AttemptState& now) {
    constexpr float falling = -1.0F;
    const bool changed_ability = now.player.activeAbility != before.player.activeAbility;
    // The first true entry is the one reported, so the order ranks them: a tick that both wins and
    // bounces reads as a win.
    const std::pair<bool, std::string_view> happenings[] = {
        {now.outcome == Outcome::won, "win"},
        {now.outcome == Outcome::died, "die"},
        {now.counts.num_5warp != before.counts.num_5warp, "teleport"},
        {now.counts.num_1bounces != before.counts.num_1bounces, "bounce"},
        {now.boost.is_active() && !before.boost.is_active(), "boost"},
        {changed_ability && now.player.activeAbility == PHYSICS_ABILITY_CHANGE::FLOAT, "float"},
        {changed_ability && now.player.activeAbility == PHYSICS_ABILITY_CHANGE::STICKY, "stick"},
        {now.player.currentDirection != before.player.currentDirection, "wall"},
        {before.player.yVelocity < falling && now.player.yVelocity == 0, "land"},
    };
    const auto* const found = std::ranges::find(happenings, true, &std::pair<bool, std::string_view>::first);
    return found == std::end(happenings) ? "" : found->second;
}

/// The letter of a column. Of two cells, a coin or a special one shows before a plain one.
char column_letter(const Level& level, int ring, int column) {
    const CELL_ID kind = std::max(level.cell(cell_at(ring, 2 * column)), level.cell(cell_at(ring, 2 * column + 1)));
    return kind == CELL_ID::NONE ? '.' : letter_of(kind);
}

} // namespace

std::string summary_of(const Level& level, const LevelSet& set) {
    const Course course(level);
    const Replay solution(course, stored_taps(level, SolutionKind::taps));
    std::string kinds;
    for (const CELL_ID kind : special_kinds) {
        if (depends_on(level, solution, kind)) {
            kinds += letter_of(kind);
        }
    }
    const bool lacks_kind = set.role == SetRole::core_world && kinds.find(letter_of(set.newest_kind)) == kinds.npos;
    // Ticks are hundredths of a second, so 1250 prints as 12.5s. The smallest leeway exists only
    // if the solution has at least one tap.
    return fmt::format("{:2} taps {:4.1f}s, quickest {:4.1f}s/{}, leeway {}, difficulty {}, needs {}{}",
                       level.taps_target(), solution.ticks() / 100.0, level.time_target() / 100.0,
                       stored_taps(level, SolutionKind::time).size(), std::ranges::min(leeways_of(solution)),
                       difficulty_of(level, solution), kinds.empty() ? "-" : kinds,
                       lacks_kind ? fmt::format(" (NOT {})", kind_name(set.newest_kind)) : "");
}

std::string route_of(const Level& level, const Taps& taps) {
    const Course course(level);
    const Replay replay(course, taps);
    const std::vector<int> leeways = replay.is_solution() ? leeways_of(replay) : std::vector<int>{};
    const std::span<const AttemptState> states = shown_states(replay);
    std::vector<std::string> steps;
    for (std::size_t tick = 1; tick < states.size(); ++tick) {
        const AttemptState& before = states[tick - 1];
        if (states[tick].tapsCompleted != before.tapsCompleted) {
            // The count before the tap is its index: the first tap takes tapsCompleted from 0 to 1
            // and reads leeways[0]. A play that does not win has no leeways to show.
            steps.push_back("TAP " + place_name(before) +
                            (leeways.empty() ? "" : fmt::format(" ({})", leeways[before.tapsCompleted])));
        }
        if (const std::string_view what = happening(before, states[tick]); !what.empty()) {
            // A teleport is named by the place it started from, the other events by where the tick
            // ended.
            steps.push_back(fmt::format("{} {}", what, place_name(what == "teleport" ? before : states[tick])));
        }
    }
    return fmt::format("  {}\n", fmt::join(steps, ", "));
}

std::string map_of(const Level& level, const Taps& taps) {
    const Course course(level);
    const Replay replay(course, taps);
    std::map<std::pair<int, int>, char> path;
    for (const AttemptState& state : shown_states(replay)) {
        const DiscPlace place = place_of(state);
        char& mark = path[{static_cast<int>(place.ring), static_cast<int>(place.column)}];
        // A tap at tick 50 acts on the state of tick 49, hence the + 1. Several ticks can share a
        // place, and once marked as a tap it stays so.
        mark = mark == '!' || std::ranges::count(taps, state.tick + 1) > 0 ? '!' : '*';
    }

    std::string rows;
    for (int ring = last_ring; ring >= first_ring; --ring) {
        std::string row;
        bool has_cells = false;
        for (int column = 0; column < column_count; ++column) {
            const char letter = column_letter(level, ring, column);
            const auto mark = path.find({ring, column});
            has_cells = has_cells || letter != '.';
            row += letter == '.' && mark != path.end() ? mark->second : letter;
        }
        // Empty rings outside the outermost cells are dropped, even where the path crosses them;
        // further in they are kept, so that the rows stay in step.
        if (has_cells || !rows.empty()) {
            rows += fmt::format("  {:2} {}\n", ring, row);
        }
    }
    // The five leading spaces match the indent, ring number and gap of a row.
    return "     0   4   8   12  16  20  24  28\n" + rows;
}

} // namespace zuv
