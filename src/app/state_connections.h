#pragma once

namespace zuv {

/// Has the floors above the store follow what happens in it (state/state_events.h). Call it before the store starts.
void connect_game_state();

} // namespace zuv
