/*
 * Times the rules' simulation on one generated level: a bare step, and a step followed by a copy
 * and a hash of the state. Both go through a helper that taps in a steady rhythm and starts a new
 * attempt when one ends, so the loop can run for any number of rounds.
 */
#include "core/level/disc_grid.h"
#include "core/rules/attempt.h"

#include <benchmark/benchmark.h>

#include <random>

namespace zuv {
namespace {

/// A floor under a disc strewn with every kind of cell but death.
Level busy_level() {
    constexpr int floor_ring = 6;
    constexpr unsigned one_kind_in = 40;
    // The fixed seed gives the same level in every run, which keeps results comparable.
    std::mt19937 random(1);
    Level level;
    for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
        const auto kind = static_cast<CELL_ID>(random() % one_kind_in);
        if (Utilities::ConvertIndexToLayer(index) == floor_ring) {
            level.set_cell(index, CELL_ID::NORMAL);
        } else if (kind < CELL_ID::MAX && kind != CELL_ID::DEATH) {
            level.set_cell(index, kind);
        }
    }
    return level;
}

void step_or_restart(Attempt& attempt) {
    constexpr int ticks_between_taps = 70;
    constexpr int longest_play = 3000;
    // Taps fall on ticks 0, 70, 140 and so on.
    attempt.step(attempt.tick() % ticks_between_taps == 0);
    // The cap restarts an attempt that survives; the restart is part of the measured time.
    if (attempt.is_over() || attempt.tick() == longest_play) {
        attempt = Attempt(attempt.course());
    }
}

void rules_step(benchmark::State& state) {
    const Course course(busy_level());
    Attempt attempt(course);
    for (auto _ : state) {
        step_or_restart(attempt);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(rules_step);

/// What a search does for each situation.
void rules_copy_step_and_hash(benchmark::State& state) {
    const Course course(busy_level());
    Attempt attempt(course);
    for (auto _ : state) {
        step_or_restart(attempt);
        Attempt copy = attempt;
        benchmark::DoNotOptimize(copy);
        benchmark::DoNotOptimize(situation_hash(copy.state()));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = sizeof(AttemptState);
}
BENCHMARK(rules_copy_step_and_hash);

} // namespace
} // namespace zuv
