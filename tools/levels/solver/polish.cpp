/*
 * Improves a solution by moving its taps and replaying the result. Centring puts one tap at a time
 * in the middle of its run of ticks, while hastening tries fixed shifts and keeps those that win
 * sooner with enough leeway. A candidate replaces the solution only after passing its tests, so a
 * failed move changes nothing.
 */
#include "levels/solver/polish.h"

#include <algorithm>
#include <utility>

namespace zuv {
namespace {

constexpr int centring_reach = 24;
constexpr int hastening_shifts[] = {-8, -3, -1, 1, 3};
constexpr int most_hastening_rounds = 6;

/// The taps with those from `first` up to `end` moved.
Taps shifted(Taps taps, int first, int end, int ticks) {
    for (int tap = first; tap < end; ++tap) {
        taps[tap] += ticks;
    }
    return taps;
}

bool wins_before(const Course& course, const Replay& solution, const Taps& taps, int first_moved) {
    // Both plays are alike up to the earlier of the old and the new tick, so the simulation
    // resumes just before it: a tap moved from 40 to 32 starts from state 31.
    const int start = std::min(taps[first_moved], solution.taps()[first_moved]) - 1;
    if (start < 0 || !std::ranges::is_sorted(taps)) {
        return false;
    }
    Attempt attempt(course, solution.states()[start]);
    // Stopping one tick short of the current length means that a win found here is a sooner one.
    while (!attempt.is_over() && attempt.tick() < solution.ticks() - 1) {
        attempt.step(attempt.is_tap_due(taps));
    }
    return attempt.outcome() == Outcome::won;
}

/// Takes the shift if it is an improvement.
bool try_shift(const Course& course, Replay& solution, int leeway, int first, int end, int ticks) {
    Taps taps = shifted(solution.taps(), first, end, ticks);
    if (!wins_before(course, solution, taps, first)) {
        return false;
    }
    Replay quicker(course, std::move(taps));
    if (quicker.ticks() >= solution.ticks() || !quicker.has_leeway(leeway)) {
        return false;
    }
    solution = std::move(quicker);
    return true;
}

} // namespace

Replay centre_taps(const Course& course, Replay solution, int latest_tick) {
    for (int tap = 0; tap < std::ssize(solution.taps()); ++tap) {
        const Leeway run = solution.leeway(tap, centring_reach);
        // The division drops halves: a run from 100 to 107 has its middle at 103, so a tap at 101
        // moves by 2.
        const int shift = (run.first + run.last) / 2 - solution.taps()[tap];
        if (shift == 0) {
            continue;
        }
        Replay centred(course, shifted(solution.taps(), tap, tap + 1, shift));
        if (centred.is_solution() && centred.ticks() <= latest_tick) {
            solution = std::move(centred);
        }
    }
    return solution;
}

Replay hasten(const Course& course, Replay solution, int leeway) {
    const int count = static_cast<int>(solution.taps().size());
    bool improved = true;
    for (int round = 0; improved && round < most_hastening_rounds; ++round) {
        improved = false;
        for (int first = count - 1; first >= 0; --first) {
            for (const int ticks : hastening_shifts) {
                // A shift that worked is tried again; this ends because each success lowers the
                // tick count. For the last tap, the tail and the tap alone are the same move, so
                // the second try is skipped.
                while (try_shift(course, solution, leeway, first, count, ticks) ||
                       (first + 1 < count && try_shift(course, solution, leeway, first, first + 1, ticks))) {
                    improved = true;
                }
            }
        }
    }
    return solution;
}

} // namespace zuv
