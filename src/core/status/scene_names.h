#pragma once

/// The names under which app/ defines the scenes, for `world().load_scene`.
namespace zuv::scene_names {

/// Plays the level that `GameManager::GAME_MODE` points to. The menus load it additively.
inline constexpr char game[] = "Game";
/// The title wheel and the sub-menus, where a run starts and a level returns.
inline constexpr char menu[] = "Menu";
/// The newly uploaded levels, one of which loads into the editor. Loaded additively over the screen it leaves.
inline constexpr char new_uploads[] = "New Uploads";

// The select screens, each a screen of the screen stack, and the turning level that they share behind them.

/// The start screen with its one button, where `--carousel` opens the game.
inline constexpr char start_screen[] = "Start Screen";
inline constexpr char world_select[] = "World Select";
inline constexpr char level_select[] = "Level Select";
inline constexpr char settings[] = "Settings";
inline constexpr char shop[] = "Shop";
inline constexpr char profile[] = "Profile";
/// Loaded beside whichever select screen shows, and kept while the player moves between them.
inline constexpr char ui_background[] = "UI Background";

} // namespace zuv::scene_names
