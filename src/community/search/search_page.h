#pragma once

#include "engine/scene/node.h"

#include <string>

/// The search page of the explore wheel: it sets the search that the community manager sends and starts it. Its text
/// field and confirm button live as long as the page; every other control stands in a container that is built again
/// whenever one of them is pressed, so the page always shows the search settings as they are.
namespace zuv::Create_Buttons {

/// Builds the confirm button, the text field and the controls of the search page under `page`.
void build_search_page(Node& page);
/// Builds the page's controls under `this_parent` from the search settings and answers their container. `type`
/// and `sort_type` are not read.
Node& SEARCH_BUTTONS(int type, int sort_type, Node& this_parent);
/// Starts a search with the page's settings: the confirm button and the Return key.
void search_for_levels();
/// The price in bits of the difficulty tier of online world `online_world` (4 to 9); 0 for any other.
int get_search_world_cost(int online_world);
/// 90, 180, 270, 360 and round again.
void update_num_levels();
/// true turns the direction round; false sets it downwards.
void flip_sort_direction(bool flip);

} // namespace zuv::Create_Buttons

namespace zuv::POP_UP_generic {

/// The last title the results pop-up showed, for reopening it after one level's scores were fetched.
inline std::string previous_title;

/// Opens the results of the last search (the SEARCHED list) under `this_title`. `refreshing` builds it again in
/// place, fully open and at the scroll position it had.
void create_SEARCH_popup(const std::string& this_title, bool refreshing);
/// Back on the menus after a level: the results it was chosen from open again where their list stood, when the page
/// shown is one that opens them (the search and the creator pages) and they hold levels.
void reopen_search_after_level();
/// After a purchase's celebration: results on screen are built again in place, so that their tiles show what was
/// bought. Nothing happens without them.
void refresh_search_popup_if_open();

} // namespace zuv::POP_UP_generic
