#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/node.h"

#include <string_view>

/// The explore pages that show players rather than levels: the player's own statistics, the top players, the top
/// creators and the followed creators.
namespace zuv::Create_Buttons {

/// Builds the page `sub` into `this_parent`, the point at the page's centre, when it is one of the four; answers
/// whether it was.
bool fill_people_page(Node& this_parent, MENUS::CURRENT_SUB sub);

void make_player_level_info(Node& this_parent);
void make_top_players_info(Node& this_parent);
/// Type 1 the top creators, type 2 the follow slots; any other type builds the empty list only.
void make_creator_buttons(Node& this_parent, int type);
/// The "+" of the free follow slot `index`, which asks for a creator's name to follow there.
Node& follow_button(int index, Node& parent);

/// The search page's typed word, as the player types it.
void ValueChangeCheck_lv_name(std::string_view text);

/// The index of the quality word for a creator quality in percent: 0 to 9.
int quality_word_index(int quality);

} // namespace zuv::Create_Buttons
