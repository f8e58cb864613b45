#pragma once

#include "drive/request.h"

namespace zuv::drive {

void open_level(Request& request);
void open_world_level(Request& request);
void unlock_solutions(Request& request);
/// Until the game ends, levels are played as daily challenges.
void play_as_daily(Request& request);
/// The open community level is somebody else's: the pause pop-up offers to report it.
void play_as_others(Request& request);
/// Opens the level again as a level of a competition run.
void play_as_run(Request& request);
/// Opens the level again as started from that page of the competition menu.
void play_from_competition_page(Request& request);
/// Opens a level text as the editor's test play.
void open_test_play(Request& request);
void set_taps(Request& request);
void describe_attempt(Request& request);

} // namespace zuv::drive
