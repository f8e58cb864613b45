#pragma once

namespace zuv::POP_UP_generic {

/// Where the player chooses the replay camera and the slow motion, and starts the replay of the play just finished.
/// Cameras and slow motion not yet owned are offered for sale. Every choice holds at once; nothing is confirmed.
/// `refreshing` rebuilds it in place, fully open, as after a purchase; `previous_scroll_pos` is not used.
void create_instant_replay_popup(bool refreshing, bool previous_scroll_pos);

/// The owned camera of each of the six places, and the slow motion, as the pop-up shows them.
void create_camera_option_buttons();
void create_slow_motion_button();

/// The item that stands for slow motion among the replay options.
inline constexpr int slow_motion_item = 13;

} // namespace zuv::POP_UP_generic
