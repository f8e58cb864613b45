/*
 * Finds how far each recorded tap can move before a try fails, moving one tap at a time in a
 * shared copy of the solution. After begin, next_try sets up each position and count_failure takes
 * each failed try. The first failure ends the earlier side, the second ends the later side and
 * passes the search to the next tap.
 */
#include "editor/verification/tap_search.h"

#include "core/status/test_play.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace zuv::ultimate_verification {

bool TapSearch::begin(const TapList& solution) {
    // Only the recorded taps are measured: the list ends at its first empty entry.
    const auto recorded = static_cast<int>(taps_of(solution).size());
    if (recorded == 0) {
        return false;
    }
    *this = TapSearch{};
    taps_solution_original = solution;
    taps_solution_verification = solution;
    number_of_taps = recorded;
    all_taps_tolerance_array.assign(static_cast<std::size_t>(recorded), 0.0F);
    spdlog::info("VERI: number_of_jumps = {}", number_of_taps);
    return true;
}

void TapSearch::move_tap_under_test() const {
    const auto tap = static_cast<std::size_t>(CURRENT_TAP_TESTING);
    taps_solution_verification[tap] = taps_solution_original[tap] + tap_time_offset;
}

bool TapSearch::next_try() {
    // Offsets past the limit fail here without a play: after -101 the search turns and offers +1,
    // and after +101 it offers the next tap at -1 or ends.
    while (!finished) {
        tap_time_offset += direction;
        move_tap_under_test();
        if (std::abs(tap_time_offset) <= furthest_offset) {
            TESTING_ACTIVE = true;
            return true;
        }
        count_failure();
    }
    return false;
}

bool TapSearch::count_failure() {
    TESTING_ACTIVE = false;
    if (!tolerance_behind_complete) {
        tolerance_behind_complete = true;
        tolerance_behind = tap_time_offset;
        direction = 1;
    } else if (!tolerance_in_front_complete) {
        tolerance_in_front_complete = true;
        tolerance_in_front = tap_time_offset;
        // Failures at -4 and +6 leave offsets -3 to +5 working, so 4 + 6 - 1 = 9.
        CURRENT_TAP_TOLERNCE = static_cast<float>(std::abs(tolerance_behind) + tolerance_in_front - 1);
        current_tap_verification_complete();
    }
    tap_time_offset = 0;
    return finished;
}

void TapSearch::current_tap_verification_complete() {
    // The tap must return to its recorded time before the index moves on, or later taps would be
    // measured with this one displaced.
    tap_time_offset = 0;
    move_tap_under_test();
    all_taps_tolerance_array[static_cast<std::size_t>(CURRENT_TAP_TESTING)] = 1.0F / CURRENT_TAP_TOLERNCE;
    for (std::size_t i = 0; i < all_taps_tolerance_array.size(); ++i) {
        spdlog::info("VERI : all_taps_tolerance_array[] : {} = {}", i, all_taps_tolerance_array[i]);
    }
    if (CURRENT_TAP_TESTING + 1 < number_of_taps) {
        tolerance_behind_complete = false;
        tolerance_in_front_complete = false;
        ++CURRENT_TAP_TESTING;
        direction = -1;
    } else {
        finished = true;
    }
}

} // namespace zuv::ultimate_verification
