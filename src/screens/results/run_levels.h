#pragma once

/// The levels of a competition run, played one after another from the texts that the run's start has kept.
namespace zuv::competition_runs {

/// Plays level `slot` of the running speedrun or endurance run; false when its text has not been kept.
bool play_next_level_pre_loaded(int slot);

} // namespace zuv::competition_runs
