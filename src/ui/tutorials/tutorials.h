#pragma once

/// Where the tutorials stand. Other screens read these to move a tutorial on, and to refuse what would leave it.
namespace zuv::TUTORIALS {

/// A tutorial is running, and most closes and menu moves are refused.
inline bool tutorial_active = false;
/// The step of the create tutorial, 0 to 15.
inline int tutorial_create_index = 0;
inline bool tutorial_taps_solution_active = false;
inline int tutorial_taps_solution_index = 0;
/// 1 while a newly opened world is to be shown.
inline int show_new_available_world = 0;

} // namespace zuv::TUTORIALS
