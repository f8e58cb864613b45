/*
 * Checks a set of levels as a whole, then the sets against each other. set_faults runs the rules
 * that fit the set's role: those that judge levels singly work on a set still being filled, and
 * the rest wait until it has its full size. Difficulty comes from replaying stored taps, and
 * faults_across_sets takes such curves, with the names, from its caller. Faults are gathered in
 * order, and finding one does not stop the later checks.
 */
#include "levels/proof/set_faults.h"

#include "levels/design/notation.h"
#include "levels/proof/daily_options.h"
#include "levels/proof/route_facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <set>

namespace zuv {
namespace {

void check_own_kind(const LevelSet& set, std::span<const Level> levels, Faults& faults) {
    constexpr int most_exceptions = 3;
    std::vector<int> exceptions;
    for (int number = 1; const Level& level : levels) {
        // The replay below keeps a pointer to the course, so the course is a named local that
        // lives through the call.
        const Course course(level);
        if (!depends_on(level, Replay(course, stored_taps(level, SolutionKind::taps)), set.newest_kind)) {
            exceptions.push_back(number);
        }
        ++number;
    }
    if (std::ssize(exceptions) > most_exceptions) {
        faults.push_back(fmt::format("levels {} do not depend on {} cells; only {} may", fmt::join(exceptions, ", "),
                                     kind_name(set.newest_kind), most_exceptions));
    }
    // The lessons come first. The first world's first level teaches the tap itself.
    constexpr int lessons = 3;
    for (const int number : exceptions) {
        // Levels 1 to 3 of a core world get no exception, apart from level 1 of the first world.
        // That world is recognised by its address, so the set passed in must be the element of
        // level_sets() itself and not a copy.
        if (number <= lessons && (number > 1 || &set != &level_sets().front())) {
            faults.push_back(fmt::format("level {} is among the first {}, yet it does not depend on {} cells", number,
                                         lessons, kind_name(set.newest_kind)));
        }
    }
}

/// A world builds up to its last level, so nothing before it may be harder.
void check_finale(std::span<const int> curve, Faults& faults) {
    // The curve must not be empty, as its largest and last entries are read. Equal difficulty
    // passes: 4, 9, 9 gives no fault, while 4, 9, 8 reports level 2.
    if (const auto hardest = std::ranges::max_element(curve); *hardest > curve.back()) {
        faults.push_back(fmt::format("level {} is harder than the last, {} to {}", hardest - curve.begin() + 1,
                                     *hardest, curve.back()));
    }
}

/// A world may rest after a hard level, but not fall back to half of what either of the last two asked.
void check_dips(std::span<const int> curve, Faults& faults) {
    constexpr int looked_back = 2;
    for (std::size_t number = 1; number < curve.size(); ++number) {
        // The second level has one before it to look back on, the later ones have two.
        const auto before = curve.subspan(number - std::min<std::size_t>(number, looked_back),
                                          std::min<std::size_t>(number, looked_back));
        const auto hardest = std::ranges::max_element(before);
        // After 12 and 9, a 6 is a fault since 2 * 6 <= 12, while a 7 passes.
        if (2 * curve[number] <= *hardest) {
            faults.push_back(fmt::format("level {} drops to difficulty {} after {} of level {}", number + 1,
                                         curve[number], *hardest,
                                         number - before.size() + (hardest - before.begin()) + 1));
        }
    }
}

double mean_of(std::span<const int> curve) {
    // The 0.0 makes the sum a double, so the mean keeps its fraction.
    return curve.empty() ? 0 : std::accumulate(curve.begin(), curve.end(), 0.0) / static_cast<double>(curve.size());
}

std::string lower_case(std::string_view name) {
    std::string lower;
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold
    // for letters beyond ASCII.
    for (const unsigned char letter : name) {
        lower.push_back(static_cast<char>(std::tolower(letter)));
    }
    return lower;
}

void check_all_kinds_appear(const LevelSet& set, std::span<const Level> levels, Faults& faults) {
    for (const CELL_ID kind : special_kinds) {
        if (set.allows(kind) &&
            std::ranges::none_of(levels, [kind](const Level& level) { return level.count(kind) > 0; })) {
            faults.push_back(fmt::format("no level has {} cells", kind_name(kind)));
        }
    }
}

void check_daily_variety(std::span<const Level> levels, Faults& faults) {
    constexpr std::size_t challenge_types = 3;
    for (int option = 0; option < shipped_daily_options; ++option) {
        std::set<int> types;
        for (const Level& level : levels) {
            // Distinct types are counted, so a type that many levels repeat still counts once.
            types.insert(level.daily_option(option).type);
        }
        if (types.size() < challenge_types) {
            faults.push_back(fmt::format("daily option {} lacks a taps, a time or a bits challenge", option + 1));
        }
    }
}

void check_open_to_newcomers(std::span<const Level> levels, Faults& faults) {
    constexpr int newest = 12;
    constexpr int least_open = 4;
    const auto is_open = [](const Level& level) {
        return std::ranges::all_of(
            special_kinds, [&](CELL_ID kind) { return level_sets().front().allows(kind) || level.count(kind) == 0; });
    };
    // last() needs at least 12 levels here, so a community set may not be smaller than that.
    if (std::ranges::count_if(levels.last(newest), is_open) < least_open) {
        faults.push_back(
            fmt::format("fewer than {} of the last {} use only the first world's kinds", least_open, newest));
    }
}

} // namespace

Faults set_faults(const LevelSet& set, std::span<const Level> levels) {
    Faults faults;
    if (set.role == SetRole::core_world) {
        check_own_kind(set, levels, faults);
    }
    if (&set == &level_sets().front() && !levels.empty() && levels.front().taps_target() != 1) {
        faults.emplace_back("the first level should take one tap");
    }
    // A set still being filled stops here, since its last level is not yet its finale and a
    // missing kind may still come.
    if (std::ssize(levels) < set.size) {
        return faults;
    }
    if (set.is_world()) {
        const std::vector<int> curve = difficulty_curve(levels);
        check_finale(curve, faults);
        check_dips(curve, faults);
    }
    if (set.role == SetRole::themed_world || set.role == SetRole::daily) {
        check_all_kinds_appear(set, levels, faults);
    }
    if (set.role == SetRole::daily) {
        check_daily_variety(levels, faults);
    }
    if (set.role == SetRole::community) {
        check_open_to_newcomers(levels, faults);
    }
    return faults;
}

std::vector<int> difficulty_curve(std::span<const Level> levels) {
    std::vector<int> curve;
    for (const Level& level : levels) {
        const Course course(level);
        curve.push_back(difficulty_of(level, Replay(course, stored_taps(level, SolutionKind::taps))));
    }
    return curve;
}

Faults faults_across_sets(std::span<const SetOutline> sets) {
    Faults faults;
    // The game and the service show a level by its name alone.
    std::map<std::string, std::string> first_with_name;
    for (const SetOutline& outline : sets) {
        for (Slot slot{outline.set, 1}; const std::string& name : outline.names) {
            // emplace leaves an existing entry alone, so a third level of the same name is also
            // reported against the first. Letter case makes no difference.
            const auto [first, is_new] = first_with_name.emplace(lower_case(name), slot.name());
            if (!is_new) {
                faults.push_back(fmt::format("{} is named \"{}\" like {}", slot.name(), name, first->second));
            }
            ++slot.number;
        }
    }
    for (const SetOutline& themed : sets) {
        for (const SetOutline& core : sets) {
            // An empty curve would average 0 and make a themed world look too easy, so it is
            // passed over. Equal averages are a fault.
            if (themed.set->role == SetRole::themed_world && core.set->role == SetRole::core_world &&
                !themed.curve.empty() && !core.curve.empty() && mean_of(themed.curve) <= mean_of(core.curve)) {
                faults.push_back(fmt::format("{} is no harder than {}: difficulty {:.1f} to {:.1f} on average",
                                             themed.set->name, core.set->name, mean_of(themed.curve),
                                             mean_of(core.curve)));
            }
        }
    }
    return faults;
}

} // namespace zuv
