#pragma once

// The speedrun's run through its six levels, from the page's start button on. The times that play, the pause pop-up and
// the results screen show are in state/store/competition_run.h.

namespace zuv::FOCUS_speedrun {

/// The speedrun page's start: the run's clock starts afresh, and its first level opens once all six level files
/// are held, fetched one after another when they are not. A competition that lists fewer than six levels cannot
/// be run: the player is told so and nothing starts.
void start_speedrun();
/// Makes the run's level at the current place the current community level: name, id, creator, date, likes and
/// the creator's quality.
void update_level_data();

/// A new competition: the level bests, the best total, the run's times and the held level files all go.
void wipe_best_times();

} // namespace zuv::FOCUS_speedrun
