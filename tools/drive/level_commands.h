#pragma once

#include "drive/request.h"

namespace zuv::drive {

void open_level(Request& request);
void open_world_level(Request& request);
void unlock_solutions(Request& request);
/// Until the game ends, levels are played as daily challenges.
void play_as_daily(Request& request);
/// The open level becomes level N of a competition run; every level of the run is played from its text.
void play_as_run(Request& request);
/// The open community level becomes another player's.
void play_as_others(Request& request);
/// Opens a level text as the editor's test play.
void open_test_play(Request& request);
void set_taps(Request& request);
void describe_attempt(Request& request);

} // namespace zuv::drive
