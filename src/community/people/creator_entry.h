#pragma once

#include "engine/math/colour.h"
#include "engine/scene/node.h"

#include <string_view>

/// The tiles of one creator on the creator grids, and the start tile of the competition runs.
namespace zuv::BUTTONS {

/// Which list a creator tile reads.
enum class CreatorList { top = 1, following = 2 };
/// Which run a competition tile starts.
enum class FocusRun { speedrun = 1, endurance = 2 };

/// The ring for `played` of a creator's `total` levels: 0 for none, else the sixths of `creator_circle`, full from
/// 99 % on.
int creator_ring_sixths(int played, int total);
/// The colour of a creator's rank by the creator's difficulty: white below the medium band.
Colour creator_rank_colour(float difficulty);
/// The colour of a creator's name by quality; white for the title holder.
Colour creator_name_colour(std::string_view name, int quality);
/// The title-holder, competition-winner and chat-winner badges of `name`, after its text, whose right end stands at
/// `name_end` on `parent`, on the line `y`. A name that is absent or empty on the service's side names nobody.
void add_creator_name_badges(Node& parent, std::string_view name, float name_end, float y);
/// How many of those badges `name` carries.
int creator_name_badge_count(std::string_view name);
/// The room each badge takes after a name, on the parent.
inline constexpr float creator_name_badge_pitch = 14;

/// The tile of place `index` of the top creators (type 1), or of follow slot `index` (type 2), under `button_parent`;
/// an empty tile past the top creators' end, or for a followed creator who is not in the followed list or has no
/// levels left, whose slot is then freed. `search_type` is not read.
Node& create_creator_button(Node& button_parent, int type, int search_type, int index);
/// The round start tile of the speedrun (type 1) or the endurance run (type 2), ringed with the player's progress
/// in the running competition. The caller gives the button (the tile's `Button`) its action.
Node& create_focus_button(Node& button_parent, int type, int search_type = 0, int index = 0);

} // namespace zuv::BUTTONS
