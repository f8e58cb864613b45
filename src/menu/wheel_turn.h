#pragma once

/// The arithmetic of the menu wheels: the short way to a place, and the ease that gets there.
namespace zuv::wheel_turn {

/// The angle that shows the same place as `target` and lies within half a turn of `current`, so that a wheel takes
/// the short way and arrives however far the place was stepped on, even over several turns.
float nearest_equivalent(float current, float target);

/// One frame of the ease: a share of the way, and the rest once it is under a hundredth of a degree.
float ease_towards(float current, float target);

/// The place after a step of `by` (one back or on), wrapping around a wheel of `count` places.
int stepped(int place, int by, int count);

} // namespace zuv::wheel_turn
