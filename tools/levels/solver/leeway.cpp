/*
 * Plays taps once and stores the state after each tick, so that moving one tap needs a play only
 * from the point where it changes. A moved play also stops early once it matches the stored one.
 * The leeway of a tap is found by stepping outward from it until a move fails.
 */
#include "levels/solver/leeway.h"

#include <algorithm>
#include <utility>

namespace zuv {
namespace {

/// How much later a play with a moved tap may win.
constexpr int allowed_delay = 200;

bool play_on_alike(const AttemptState& one, const AttemptState& other) {
    return one.player == other.player && one.disc == other.disc && one.handlers == other.handlers &&
           one.boost == other.boost && one.cells == other.cells && one.tapsCompleted == other.tapsCompleted &&
           one.outcome == other.outcome;
}

} // namespace

Replay::Replay(const Course& course, Taps taps) : course_(&course), taps_(std::move(taps)) {
    Attempt attempt(course);
    states_.push_back(attempt.state());
    while (!attempt.is_over() && attempt.tick() < longest_level_ticks) {
        attempt.step(attempt.is_tap_due(taps_));
        states_.push_back(attempt.state());
    }
}

bool Replay::is_solution() const {
    return states_.back().outcome == Outcome::won && states_.back().tapsCompleted == std::ssize(taps_);
}

bool Replay::wins_with(int tap, int tick) const {
    const bool keeps_order =
        tick > (tap > 0 ? taps_[tap - 1] : 0) && (tap + 1 == std::ssize(taps_) || tick < taps_[tap + 1]);
    if (!keeps_order) {
        return false;
    }
    Taps moved = taps_;
    moved[tap] = tick;
    const auto [earlier, later] = std::minmax(tick, taps_[tap]);
    // Before the earlier of the two ticks nothing differs, so the play resumes there. The order
    // check has kept the moved tick at 1 or later, so its index is not negative.
    Attempt attempt(*course_, states_[earlier - 1]);
    while (!attempt.is_over() && attempt.tick() < ticks() + allowed_delay) {
        attempt.step(attempt.is_tap_due(moved));
        const int now = attempt.tick();
        // Once both ticks are past, the same taps remain, so equal states end alike. That makes a
        // win only if the stored play is a solution.
        if (now >= later && now <= ticks() && play_on_alike(attempt.state(), states_[now])) {
            return true;
        }
    }
    return attempt.outcome() == Outcome::won;
}

Leeway Replay::leeway(int tap, int reach) const {
    const int tick = taps_[tap];
    Leeway run{tick, tick};
    while (tick - run.first < reach && wins_with(tap, run.first - 1)) {
        --run.first;
    }
    while (run.last - tick < reach && wins_with(tap, run.last + 1)) {
        ++run.last;
    }
    return run;
}

bool Replay::has_leeway(int ticks) const {
    if (!is_solution()) {
        return false;
    }
    for (int tap = 0; tap < std::ssize(taps_); ++tap) {
        // A run may lie wholly to one side: for a leeway of 4, the tap's tick and the 3 before it
        // suffice.
        if (leeway(tap, ticks - 1).ticks() < ticks) {
            return false;
        }
    }
    return true;
}

} // namespace zuv
