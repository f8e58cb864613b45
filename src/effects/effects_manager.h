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
void set_celebration_state(bool state);

// The beats of the music, as the sequencer queues them. In the celebration a level's music-shape effects show them.

/// Every other kick rings across the disc.
void kick_effect();
void snare_effect();
/// A bar of light.
void glitch_effect();

/// The effect numbers behind the buttons of the effects and replay pop-ups; 0, with a log line, for an unknown one.
int get_camera_effects(int editor_button_index);
int get_instant_replay_cam(int editor_button_index);
int get_fireworks_effects(int editor_button_index);

} // namespace zuv::EFFECTS_MANAGER
