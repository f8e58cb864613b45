#pragma once

/// The explore wheel that the commands filling its lists show them on.
namespace zuv::drive {

/// Whether the explore wedge, pressed on the title, waits for its lists; false when a wheel stands. Anywhere else on
/// the title there is no explore wheel to show them on, and this throws: the player presses `explore` first.
bool explore_wedge_waits();
/// The waiting explore wedge moves on to its wheel, as the lists' download would let it.
void open_waiting_explore_wheel();

} // namespace zuv::drive
