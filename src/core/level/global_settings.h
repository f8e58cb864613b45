#pragma once

/// Fixed numbers that the whole game shares, and the mode flags of the build.
/// The namespace goes on in prices.h, preference_keys.h and achievement_targets.h.
namespace zuv::GlobalSettings {

/// Rings of the disc. Rings 0 and 1 never hold cells, and ring 26 cannot be painted.
inline constexpr int MAX_LAYERS = 27;
inline constexpr int MAX_LAYERS_IN_DATA = 26;
/// The first ring with the higher number of segments.
inline constexpr int LAYER_RESOLUTION_CUTOFF = 20;
inline constexpr int SEGMENTS_IN_LOWER_LAYER = 32;
inline constexpr int SEGMENTS_IN_HIGHER_LAYER = 64;
inline constexpr float LAYER_THICKNESS = 0.75F;
/// Values in a full level array.
inline constexpr int main_array_length = 1500;

inline constexpr float PLAYER_HEIGHT = 0.48F;
inline constexpr float PLAYER_WIDTH = 0.48F;
inline constexpr float DEFAULT_GRAVITY = -14.8F;

/// The name of a world's audio bank is this and the world's number.
inline constexpr char WORLD_AUDIO_PACK_DIRECTORY[] = "World Audio Banks/World Track Bank ";

inline constexpr int NUMBER_LEVELS_PER_PLAY_WORLD = 15;
/// Save slots of the level editor.
inline constexpr int PLAYER_LEVEL_SLOTS = 30;
inline constexpr int MAXIMUM_COINS_LEVEL_EDITOR = 20;
/// The longest level name, user name or search.
inline constexpr int MAXIMUM_CHARACTERS = 12;
inline constexpr int MAX_NUMBER_SKIP_LEVEL_ADS = 1;
/// Seconds by which a play may exceed the time target and still meet it.
inline constexpr float extra_time_to_allow_for_minor_issues = 0.1F;

/// The profile colour and the level background that only the title holder may use.
inline constexpr int goo_colour_index = 17;
inline constexpr int goo_background_colour_index = 54;

// The modes of the build, set once at start-up.
inline bool ADS_ACTIVE = true;
inline bool TESTING_ACTIVE = false;
inline bool IS_ADMIN = false;
inline bool VIDEO_RECORDING = false;
inline bool VIDEO_RECORDING_INSTANT_REPLAY = false;

/// The editor is measuring a level's difficulty.
inline bool VERIFYING_LEVELS = false;

} // namespace zuv::GlobalSettings
