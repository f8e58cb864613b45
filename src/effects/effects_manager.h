#pragma once

/// The switchboard between play, the music and the picture.
namespace zuv::EFFECTS_MANAGER {

/// From the last coin to the next reset. The game camera sets it.
inline bool CELEBRATION_ACTIVE = false;
/// The play just finished is being replayed.
inline bool INSTANT_REPLAY_ACTIVE = false;

enum class TimeSpeed {
    slow_motion = 0,
    play = 1, ///< Normal speed, also after the next resume from the pause pop-up.
    menus = 2,
};

void SET_TIME_SPEED(TimeSpeed speed);

} // namespace zuv::EFFECTS_MANAGER
