#pragma once

/// The names under which app/ defines the scenes, for `world().load_scene`.
namespace zuv::scene_names {

/// Plays the level that `GameManager::GAME_MODE` points to. The menus load it additively.
inline constexpr char game[] = "Game";
/// The title wheel and the sub-menus, where a run starts and a level returns.
inline constexpr char menu[] = "Menu";
/// The newly uploaded levels, one of which loads into the editor. Loaded additively over the screen it leaves.
inline constexpr char new_uploads[] = "New Uploads";

} // namespace zuv::scene_names
