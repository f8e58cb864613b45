#pragma once

#include "core/level/level_array.h"

#include <vector>

namespace zuv::ultimate_verification {

/// The level's taps solution as the run loaded it; the tap under test is moved from it into
/// `taps_solution_verification`.
inline TapList taps_solution_original{};
/// Sent with the figures, so that the service tells measurements of one method from another.
inline constexpr int VERIFICATION_VERSION = 100;
/// The furthest a tap is moved; an offset beyond it fails at once.
inline constexpr int furthest_offset = 100;

/// The search for each tap's tolerance: the tap is moved one tick earlier per try until a try fails, then one tick
/// later per try until one fails again. The positions strictly between the two failing offsets work.
struct TapSearch {
    int CURRENT_TAP_TESTING = 0;
    int number_of_taps = 0;
    int tap_time_offset = 0;
    /// -1 while searching earlier, +1 while searching later.
    int direction = -1;
    int tolerance_behind = 0;
    int tolerance_in_front = 0;
    bool tolerance_behind_complete = false;
    bool tolerance_in_front_complete = false;
    float CURRENT_TAP_TOLERNCE = 0;
    /// 1 / tolerance of every tap, in order.
    std::vector<float> all_taps_tolerance_array;
    /// Failures count in the current try.
    bool TESTING_ACTIVE = false;
    /// Every tap has its tolerance.
    bool finished = false;

    /// Copies the solution into both tap lists, and starts over from the first of its recorded taps, searching
    /// earlier. False, with nothing changed, for a solution without taps.
    bool begin(const TapList& solution);
    /// Moves the tap under test one tick further for the next try. An offset beyond `furthest_offset` fails without
    /// being tried, so every try ends by a death, a completion or the timeout. False once this has finished the run.
    bool next_try();
    /// The try failed. True when that finished the last tap.
    bool count_failure();

private:
    void move_tap_under_test() const;
    void current_tap_verification_complete();
};

} // namespace zuv::ultimate_verification
