#pragma once

namespace zuv {

/// Gives the toolkit and the back key what the pause pop-up does: its close, its leave and the pause itself.
void connect_pause_pop_up();

} // namespace zuv
