/*
 * Writes made taps into a tick list, and drives a fresh `Attempt` from such a list.
 */
#include "core/rules/playback.h"

#include <spdlog/spdlog.h>

namespace zuv {

void record_tap(TapList& recording, const TapMadeEvent& tap) {
    recording[tap.solution_index] = tap.tick;
    if (tap.solution_index == solution_length - 1) {
        recording.front() = 0;
        spdlog::info("TOO MANY TAPS>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    }
}

Attempt play_back(const Course& course, std::span<const int> ticks, int max_ticks, AttemptObserver* observer) {
    Attempt attempt(course);
    while (!attempt.is_over() && attempt.tick() < max_ticks) {
        // The tap is looked up before the step runs, so it is judged on the state that the step
        // starts from.
        attempt.step(attempt.is_tap_due(ticks), observer);
    }
    return attempt;
}

} // namespace zuv
