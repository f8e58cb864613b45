#pragma once

#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"

/// The parsers that turn a stored section (`onlineLevelData`) into a community list. Each reads the whole section
/// aside and replaces the list only when every record was read; otherwise it logs why, keeps the list as it was and
/// gives false.
namespace zuv::GameServiceManager {

/// The levels of the section that fills the family.
bool GetDataFromDataSet(Explore_Manager::LevelFamily family);
/// TOP_CREATORS into `TOP_CREATOR_`; FOLLOWING into `FOLLOWING_CREATOR_`; CHECK_CREATOR_EXISTS into `CHECKED_CREATOR_`.
bool GetDataFromDataSet_CREATORS(protocol::ONLINE_LEVEL_MODE mode);
/// Also keeps the number of top players in the store.
bool GetDataFromDataSet_TOP_PLAYERS();
bool GetDataFromDataSet_MY_PLAYER_INFO();
/// SPEEDRUN_DATA into `SPEEDRUN_`, FIRST_TO_FINISH_DATA into `FIRST_TO_FINISH_`.
bool GetDataFromDataSet_FOCUS(protocol::ONLINE_LEVEL_MODE mode);

} // namespace zuv::GameServiceManager
