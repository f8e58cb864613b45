#pragma once

namespace zuv::GlobalSettings {

/// Read only by the first-run migration.
inline constexpr char WORLD_SAVE_DATA_KEY[] = "LEVEL_SAVE_DATA";
inline constexpr char USER_GENERATED_LEVEL_SAVE_KEY[] = "USER_GENERATED_LEVELS";

/// The editor's levels for the cloud save, the level chosen in the editor, and its working level.
inline constexpr char CLOUD_SAVE_USER_GENERATED_LEVEL_SAVE_KEY[] = "CLOUD_SAVE_USER_GENERATED_LEVELS";
inline constexpr char LEVEL_EDITOR_EDITED_LEVEL_KEY[] = "LAST_EDITED_LEVEL";
inline constexpr char LEVEL_EDITOR_EDITED_WORLD_KEY[] = "LAST_EDITED_WORLD";
inline constexpr char LEVEL_EDITOR_TEMP_SAVE[] = "LEVEL_EDITOR_TEMP_SAVE";

/// The switches of the music layers.
inline constexpr char MELODY_ONE_ENABLED_SAVE_KEY[] = "MELODY_ONE_ENABLED";
inline constexpr char MELODY_TWO_ENABLED_SAVE_KEY[] = "MELODY_TWO_ENABLED";
inline constexpr char KICK_DRUM_ENABLED_SAVE_KEY[] = "KICK_DRUM_ENABLED";
inline constexpr char SNARE_ENABLED_SAVE_KEY[] = "SNARE_ENABLED";
inline constexpr char HI_HAT_ENABLED_SAVE_KEY[] = "HI_HAT_ENABLED";
inline constexpr char COIN_SFX_ENABLED_SAVE_KEY[] = "COIN_SFX_ENABLED";

} // namespace zuv::GlobalSettings
