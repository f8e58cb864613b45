#pragma once

#include <string>

/// The community manager's downloads: each goes through the door of the online operations, and its success handler
/// parses the sections that arrived into the community lists and goes on from there. A failure only logs, and every
/// list stays as it was; the door itself tells the player.
namespace zuv::Explore_Manager {

/// Made once in a run, after the first login: on the next frame it checks the connection, fetches the player's own
/// record (for a player with levels uploaded), the level count, the competition's number and the remote settings.
void create_once();
/// Gives the menus' transition its hand to the explore load.
void connect_downloads();

/// All explore lists, the top players and creators, the followed creators and the own record; the menu moves on to
/// the explore wheel only once they have arrived.
void download_explore_level_info();
void get_my_player_info();
/// 1: then enter the competition wheel; 2: then close the open pop-up.
void download_focus_data(int index);
/// `type` 1 opens the results pop-up; `this_title` is what the search was for.
void download_SEARCH_ALL_info(const std::string& this_title, int type);
/// The scores of the current online level; `this_title` only names it in the log.
void download_SEARCH_level_scores(const std::string& this_title);
/// Whether the creator named in `SaveDataManager::FOLLOW_CREATOR_NAME_CHECK` exists; a found one is followed.
void check_creator_exists();
void get_following_creators();

/// The community's level count, shown under the explore wedge.
void on_level_number_received(int num_online_lvls);
/// The title holder's colour is for the title holder alone: anyone else's levels go back to the first colour.
void check_goo_colour();

} // namespace zuv::Explore_Manager

namespace zuv::POP_UP_generic {

/// What the followed list's next arrival tells the service: 1 a follow, -1 nothing. The follow pop-up sets 1; every
/// explore load sets -1.
inline int add_follower_type = -1;
/// What the last search was for.
inline std::string EXPLORE_SEARCH_TITLE;

} // namespace zuv::POP_UP_generic
