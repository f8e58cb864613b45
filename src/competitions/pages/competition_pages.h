#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

#include <optional>
#include <string>

/// The pages of the competition wheel: the two leaderboards with their rewards, own result, countdown and start
/// button; the headers of the practice and collection lists; the past winners and the past title holders.
namespace zuv::Create_Buttons {

/// Builds the competition page `sub` into `this_parent`, the point at the page's centre.
void fill_competition_page(Node& this_parent, MENUS::CURRENT_SUB sub);

void make_speedrun_page(Node& this_parent);
void make_endurance_page(Node& this_parent);
/// The headers of the lists, built after the list's last level entry so that the list's count of finished levels
/// is complete; `finished` is that count.
void make_speedrun_practice_page(Node& this_parent, int finished);
void make_endurance_practice_page(Node& this_parent, int finished);
void make_collections_page(Node& this_parent, int finished);
void make_previous_winners(Node& this_parent);
void make_previous_goo(Node& this_parent);

/// The deltas that a reward badge code stands for: 1 to 10 the places of a leaderboard, 20 the speedrun practice,
/// 21 the endurance practice, 22 the collection; nothing for any other code.
std::optional<int> reward_of(int code);
/// The deltas badge of reward code `reward` at (x, y) on `parent`; a code that stands for nothing shows no amount.
Text& deltas_object(Node& parent, float x_pos, float y_pos, int reward);

/// A time in seconds as minutes, seconds and hundredths, "01:02:03".
std::string player_time(float time_float);

} // namespace zuv::Create_Buttons
