#pragma once

#include <string>

// The community search that the menus ask for and the community pages carry out.

namespace zuv::Explore_Manager {

/// What a search looks for: 3 the levels of one creator, by the creator's id in `current_search_TERM`.
inline int current_search_type = 1;
inline std::string current_search_TERM;
/// The kind of search chosen, which also chooses the results pop-up's title: 1 the level's name, 2 the creator's.
inline int current_EXPLORE_search_type = 1;
/// The creator entry that began it, and its profile colour.
inline int current_creator_search_index = 0;
inline int current_creator_colour_index = 0;

} // namespace zuv::Explore_Manager
