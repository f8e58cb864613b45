#pragma once

#include "community/lists/level_lists.h"

/// What every part of the competition shares: the place in the run being played, the level of that place, and the
/// wipe of the local progress when the service starts a new competition.
namespace zuv::FOCUS_main {

/// The results screen moves the run on after each won level.
void increase_current_level_num();

/// The competition's data have been loaded: a competition other than the one whose progress is held (higher or
/// lower) takes its place, and the held progress is wiped.
void check_competition_index();
/// Forgets the speedrun's times, the furthest endurance level, the runs' kept level texts, the rewards taken and the
/// competition's played levels; the next visit to the competition wheel announces the winners.
void reset_best_times_and_progress();

/// Whether the run's list holds a level for each of its places. When it does not, the player is told so and the
/// run is not started.
bool run_levels_ready(Explore_Manager::LevelFamily family, int level_count);
/// Copies the run's level at the current place into the current community level.
void copy_run_level(Explore_Manager::LevelFamily family);

} // namespace zuv::FOCUS_main
