#pragma once

#include "core/status/community_search.h"
#include "ui/buttons/button_content.h"

#include <string>

// What the next community search asks for, kept by the search page and the creator pages, and sent with section
// SEARCH_ALL. `current_search_type`, `current_search_TERM` and `current_sort_direction` stand beside the menus that
// set them.

namespace zuv::Explore_Manager {

/// The text in the search field, as the player types it.
inline std::string current_EXPLORE_search_word;
/// The search-type button marked on the search page.
inline int current_EXPLORE_button_pressed = 1;
inline int current_search_sort_type = 1;
inline int current_search_num_levels = 90;
/// Sent with a search by level name alone; nothing sets it.
inline std::string current_search_name;
/// The records of the last search: the results pop-up builds this many entries.
inline int number_searched_levels = 0;

/// What follows a search: 1 the results pop-up.
inline int search_ALL_type = 1;
/// What follows a competition load: 1 enter the competition menu, 2 close the open pop-up.
inline int focus_download_type = 1;
/// What follows the download of one level's scores: 1 the level's leaderboard, 2 the details of one's own level.
inline int level_leaderboard_type = 1;

/// 1 once the explore lists have been loaded, or once the main menu builds an explore page again; until then the
/// explore pages build no level entries. Never set back.
inline int load_explore_buttons = 0;
/// The follow slot to fill when a creator is confirmed; -1 for the first free one.
inline int following_save_creator_index = 0;

} // namespace zuv::Explore_Manager
