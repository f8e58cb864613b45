#pragma once

#include "core/level/disc_grid.h"
#include "core/rules/attempt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace zuv {

/// Keeps the events of an attempt.
struct EventLog : AttemptObserver {
    std::vector<AttemptEvent> events;

    void on_event(const AttemptEvent& event) override { events.push_back(event); }

    template <typename Event>
    std::vector<Event> all() const {
        std::vector<Event> found;
        for (const AttemptEvent& event : events) {
            if (const auto* one = std::get_if<Event>(&event)) {
                found.push_back(*one);
            }
        }
        return found;
    }
};

/// Steps without tapping until the log holds such an event.
template <typename Event>
inline void step_until(Attempt& attempt, EventLog& log) {
    for (int steps = 0; log.all<Event>().empty(); ++steps) {
        ASSERT_LT(steps, 1000);
        attempt.step(false, &log);
    }
}

/// Sets every cell of a ring, or the segments from `first` up to `end`.
inline Level with_ring(Level level, int ring, CELL_ID kind, int first = 0, int end = 64) {
    for (int segment = first; segment < std::min(end, Utilities::GetNumberOfSegmentsInLayer(ring)); ++segment) {
        level.set_cell(Utilities::cell_index(ring, segment), kind);
    }
    return level;
}

/// A disc strewn with every kind of cell, and with few that kill.
inline Level strewn_level(std::mt19937& random) {
    Level level;
    const unsigned sparseness = 12 + random() % 80;
    for (int index = level_index::first_cell; index < level_index::cells_end; ++index) {
        const auto kind = static_cast<CELL_ID>(random() % sparseness);
        if (kind < CELL_ID::MAX && (kind != CELL_ID::DEATH || random() % 8 == 0)) {
            level.set_cell(index, kind);
        }
    }
    return level;
}

} // namespace zuv
