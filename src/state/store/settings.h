#pragma once

#include "engine/math/vectors.h"

#include <string>
#include <string_view>
#include <vector>

/// The player's settings.
namespace zuv::SaveDataManager {

/// The desktop edition rather than the phone's. Set before start-up.
inline bool STEAM_VERSION = false;

/// 0 follows the device; 1 to 9 are the entries of the language list.
inline int SETTINGS_language = 0;
inline int AUDIO_is_on = 1;
/// The profile colour of the player's levels: always an index of `profile_colour_unlocked_int`.
inline int MY_LEVELS_COLOUR_INDEX = 0;
inline int INSTANT_REPLAY_INDEX = 0;
/// 1 while the replay runs at half speed.
inline int INSTANT_REPLAY_SPEED_INDEX = 0;
/// The sizes that the display offers, the largest first. Empty in the phone edition.
inline std::vector<IVec2> SCREEN_RES;

/// Returns whether sound is now on. The caller mutes the mixer.
bool turn_audio_on_off();
void set_anti_aliasing(int multiplier);
/// 1 is on and 0 is off; any other value changes nothing.
void set_v_sync(int index);
void set_fullscreen(int index);
void set_my_levels_colour_index(int index);
void set_screen_resoltuions();

/// Takes the language and the sound switch from the preferences, applies the anti-aliasing, and checks the colour.
void load_settings();
/// Puts full screen and vertical sync as the player last chose them, if ever.
void restore_window_settings();

// Any preference by its key. One that is absent reads 0 or empty.
int get_saved_int(std::string_view preference_name);

} // namespace zuv::SaveDataManager
