#pragma once

#include "online/dispatcher/network_operations.h"

/// The fetches of the community data sections that the door of the online operations starts. Exactly one of the two
/// actions runs when a fetch ends.
namespace zuv::GameServiceManager {

/// How many of the explore sections have been answered; the door sets it to 0 before `GetLevels`.
inline int CURRENT_EXPLORE_DATA_SECTIONS = 0;

/// The explore sections, 0 to 13.
void GetLevels(Action on_success, Action on_fail);
/// The followed creators, section 13.
void Get_FOLLOWING_CREATOR_info(Action on_success, Action on_fail);
/// Section 17.
void check_if_creator_exists(Action on_success, Action on_fail);
/// The competition, sections 19 to 24.
void GetLevels_FOCUS(Action on_success, Action on_fail);
/// Section 12.
void Get_TOP_CREATOR_info(Action on_success, Action on_fail);
/// Section 10.
void Get_MY_PLAYER_INFO(Action on_success, Action on_fail);
/// Section 18.
void Get_Searched_ALL(Action on_success, Action on_fail);

} // namespace zuv::GameServiceManager
