#pragma once

#include <string>

/// The way from a community list into a community level: its file is fetched through the door, and the menu flies
/// into the game once it has come.
namespace zuv::Explore_Manager {

/// The current community level (the level button has stored its record) is fetched, then opened in online mode. A
/// failed fetch leaves the menu where it is; the door shows its own notice.
void play_online_level(const std::string& level_id);
/// The level's text is held: the game opens it as a community level.
void OnDownloadComplete_onlinelvl();
void OnDownloadFailed_onlinelvl();
/// The move from the menu into the game.
void close_after_button_pressed();

/// Gives the level button and the menu's moves what they need of this.
void connect_community_play();

} // namespace zuv::Explore_Manager
