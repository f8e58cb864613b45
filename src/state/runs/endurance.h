#pragma once

/// The nine-level endurance run: a death after the first level sends the player back to it, and what counts is the
/// furthest level reached.
namespace zuv::FOCUS_first_to_finish {

inline constexpr int level_count = 9;

/// Levels completed in the best run of this competition, 0 to 9.
inline int furthest_level = 0;
/// This run has gone further than any before it since its start button was pressed.
inline bool FURTHEST_LEVEL_ACHIEVED = false;

int get_furthest_level();
/// Takes the saved furthest level.
void get_furthest_marathon_level();
void wipe_furthest_level();
/// After each completed level of the run, before the run moves on.
void check_if_furthest_level_and_upload();

} // namespace zuv::FOCUS_first_to_finish
