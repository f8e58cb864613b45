#pragma once

/// The player's like change of the community level just played (`temp_likes_for_menu`), sent as the level is left.
namespace zuv::Explore_Manager {

/// The player leaves the community level for the menus: the like change goes to the service.
void leaving_game();
/// Sends a like (+1) or its taking back (-1) of the current level and keeps it with the level's played record; sends
/// nothing for no change, or for a level the player has not played.
void update_online_level_rating_NEW();
/// The like control of the level's leaderboard: `direction` 1 likes, 0 takes the like back. Only a played level
/// can be liked.
void update_like_state_from_leaderboard(int direction);

} // namespace zuv::Explore_Manager
