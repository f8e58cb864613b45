/*
 * Checks a level in two stages and collects the faults as text for people to read. layout_faults
 * needs only the drawn level: its cells, the values outside them, the theme and what happens
 * without a tap. solution_faults replays the stored solutions and compares them with the targets
 * and the slot's rules, so it makes sense only for a solved level. An empty list means that no
 * rule was broken.
 */
#include "levels/proof/level_faults.h"

#include "core/rules/playback.h"
#include "levels/design/notation.h"
#include "levels/proof/daily_options.h"
#include "levels/proof/route_facts.h"

#include <fmt/format.h>

#include <algorithm>

namespace zuv {
namespace {

/// The daily challenge does not count coins beyond this cell, the last of ring 22.
constexpr int last_daily_coin = 831;
// At 100 ticks a second this is two minutes.
constexpr int idle_ticks = 12'000;

void check_cells(const Level& level, const LevelSet& set, Faults& faults) {
    const int coins = level.count(CELL_ID::COIN);
    if (coins < 1 || coins > GlobalSettings::MAXIMUM_COINS_LEVEL_EDITOR) {
        faults.push_back(fmt::format("{} coins, not 1 to {}", coins, GlobalSettings::MAXIMUM_COINS_LEVEL_EDITOR));
    }
    // One fault for each forbidden kind, however many cells of it there are.
    for (const CELL_ID kind : special_kinds) {
        if (level.count(kind) > 0 && !set.allows(kind)) {
            faults.push_back(fmt::format("{} may not use {} cells", set.name, kind_name(kind)));
        }
    }
    for (int index = last_daily_coin + 1; index < level_index::cells_end; ++index) {
        // This test comes first, so a daily coin off the canvas is reported once, as off the
        // canvas.
        if (index >= level_index::editable_end && level.cell(index) != CELL_ID::NONE) {
            faults.push_back(fmt::format("cell {} is outside the editor's canvas", cell_name(index)));
        } else if (set.role == SetRole::daily && level.cell(index) == CELL_ID::COIN) {
            faults.push_back(fmt::format("daily coin {} is beyond ring 22", cell_name(index)));
        }
    }
}

/// The header's fields that anything reads or the editor keeps; every other value of the header must be 0.
bool is_header_field(int index) {
    constexpr int editor_copy = 33;
    // Each daily option takes three values, and the end is one past the last of them.
    constexpr int daily_options_end = level_index::daily_options + 3 * daily_option_count;
    return (index >= level_index::daily_options && index < daily_options_end) || index == level_index::background ||
           index == editor_copy || index == level_index::taps_target || index == level_index::time_target ||
           (index >= level_index::camera_effect && index < level_index::shape_effects + shape_effect_count);
}

/// What the game skips must still be as the format has it, for readers that do not skip it.
void check_unread_values(const Level& level, Faults& faults) {
    const std::span<const int> values = level.values();
    // Unknown header values are reported and not cleared, so a stray value in a level text shows
    // up with its index.
    for (int index = 0; index < level_index::first_cell; ++index) {
        if (values[index] != 0 && !is_header_field(index)) {
            faults.push_back(fmt::format("header value {} is {}, not 0", index, values[index]));
        }
    }
    for (int effect = 0; effect < shape_effect_count; ++effect) {
        if (const int value = values[level_index::shape_effects + effect]; value != 0 && value != 1) {
            faults.push_back(fmt::format("music shape {} is {}, neither on nor off", effect, value));
        }
    }
    // The values between the cells and the same-solutions marker.
    for (int index = level_index::cells_end; index < level_index::same_solutions; ++index) {
        if (values[index] != 0) {
            faults.push_back(fmt::format("reserved value {} is {}, not 0", index, values[index]));
        }
    }
    if (const int marker = values[level_index::same_solutions]; marker != 0 && marker != same_solutions_marker) {
        faults.push_back(
            fmt::format("the same-solutions marker is {}, neither 0 nor {}", marker, same_solutions_marker));
    }
    for (const int start : {level_index::taps_solution, level_index::time_solution}) {
        const std::span<const int> list = values.subspan(start, solution_length);
        // A list ends at its first 0, and the rest must be 0 too: 12, 40, 0, 0 passes, while 12,
        // 40, 0, 55 does not. A full list without any 0 passes as well.
        const auto end = std::ranges::find(list, 0);
        if (std::any_of(end, list.end(), [](int tick) { return tick != 0; })) {
            faults.push_back(fmt::format("the solution at {} goes on after its last tap", start));
        }
    }
}

void check_idle_play(const Course& course, Faults& faults) {
    // One play without taps answers three questions: whether the level wins itself, whether input
    // was ever opened, and whether the player dies. An attempt still running at the end of it is
    // no fault.
    const Attempt idle = play_back(course, {}, idle_ticks);
    if (idle.outcome() == Outcome::won) {
        faults.push_back(fmt::format("won without a tap, in {:.2f} s", idle.tick() / 100.0));
    } else if (!idle.state().player.inputAllowed_PlCt) {
        // Looks at the state in which the idle play ended, so it must come after the test for a
        // win and before the replay below, which steps until a tap is accepted.
        faults.push_back("no floor under the opening fall");
    } else if (Attempt opening(course); idle.is_over()) {
        // Dying without a tap is normal in itself. A second attempt is stepped from the start to
        // see whether a tap becomes possible before that death, as `idle` shows only the end.
        while (!opening.is_over() && !opening.accepts_tap()) {
            opening.step(false);
        }
        if (opening.is_over()) {
            faults.push_back(fmt::format("dies at {} before a tap is possible", place_name(opening.state())));
        }
    }
}

void check_solution(const Replay& replay, std::string_view name, int leeway, Faults& faults) {
    // At most one fault is given for a solution, the most basic first. Length and leeway mean
    // little for taps that do not win.
    if (!replay.is_solution()) {
        faults.push_back(fmt::format("the {} solution does not win within 45 s with every tap accepted", name));
    } else if (replay.ticks() < shortest_level_ticks) {
        faults.push_back(fmt::format("too short: the {} solution takes {:.2f} s", name, replay.ticks() / 100.0));
    } else if (!replay.has_leeway(leeway)) {
        // The full list is worked out only after a failure, to name the tightest tap. With leeways
        // 9, 3, 3 and 6 needed, it reports tap 2 with leeway 3; of equals the first is named.
        const std::vector<int> leeways = leeways_of(replay);
        const auto least = std::ranges::min_element(leeways);
        faults.push_back(fmt::format("tap {} of the {} solution has leeway {}, not {}", least - leeways.begin() + 1,
                                     name, *least, leeway));
    }
}

void check_daily_options(const Level& level, Faults& faults) {
    for (int option = 0; option < shipped_daily_options; ++option) {
        if (!is_achievable(level, level.daily_option(option))) {
            faults.push_back(fmt::format("no stored solution meets daily option {}", option + 1));
        }
    }
    // The settled codes are compared, not the design's words: "taps" settles on a factor of 1.1
    // and so clashes with "taps*1.1".
    if (level.daily_option(0) == level.daily_option(1)) {
        faults.push_back("the two daily options are the same");
    }
}

} // namespace

Faults layout_faults(const Level& level, Slot slot) {
    Faults faults;
    check_cells(level, *slot.set, faults);
    check_unread_values(level, faults);
    // A world's levels must all have its theme. The other branch is reached by the remaining sets,
    // and by worlds whose theme is right.
    if (slot.set->is_world() && level.background() != slot.set->theme) {
        faults.push_back(fmt::format("the theme of {} is {}", slot.set->name, slot.set->theme));
    } else if (level.background() == GlobalSettings::goo_background_colour_index) {
        faults.push_back("that theme is the title holder's");
    }
    // Comes last and plays the level, but still costs far less than the search that a fault here
    // prevents.
    check_idle_play(Course(level), faults);
    return faults;
}

Faults solution_faults(const Level& level, Slot slot) {
    // Returns at once, because the checks below would only pile up faults about empty replays.
    if (!level.has_solutions()) {
        return {"no solutions are stored"};
    }
    Faults faults;
    const Course course(level);
    const Replay fewest(course, stored_taps(level, SolutionKind::taps));
    const Replay quickest(course, stored_taps(level, SolutionKind::time));
    // The slot decides the leeway of the taps solution alone. The time solution has one figure for
    // all sets.
    check_solution(fewest, "taps", slot.set->leeway(slot.number), faults);
    check_solution(quickest, "time", time_solution_leeway, faults);

    // Each rule is worked out up front and every broken one is reported. The middle two keep the
    // solutions true to their names: 8 taps in 2400 ticks beside 10 taps in 2100 is right, and
    // storing that pair the other way round breaks both.
    const std::pair<bool, const char*> rules[] = {
        {level.taps_target() == std::ssize(fewest.taps()), "the taps target is not the taps solution's count"},
        {level.time_target() == quickest.ticks(), "the time target is not the time solution's last tick"},
        {quickest.taps().size() >= fewest.taps().size(), "the time solution has fewer taps than the taps solution"},
        {quickest.ticks() <= fewest.ticks(), "the taps solution is quicker than the time solution"},
        {level.same_solutions() == (fewest.taps() == quickest.taps()), "the same-solutions marker is wrong"},
    };
    for (const auto& [holds, fault] : rules) {
        if (!holds) {
            faults.emplace_back(fault);
        }
    }
    // Options are settled for levels of every set, but only a daily level has to have two that can
    // be met.
    if (slot.set->role == SetRole::daily) {
        check_daily_options(level, faults);
    }
    return faults;
}

} // namespace zuv
