#pragma once

#include "community/lists/level_record.h"
#include "core/status/open_menu.h"
#include "engine/math/colour.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

#include <string_view>

/// The tile of one community level on a list page, and the pieces of it that other entries reuse.
namespace zuv::BUTTONS {

/// What the player has done with a level, shown in its tile.
struct EntryColours {
    Colour butt_colour;
    Colour likes_colour;
    Colour taps_colour;
    Colour time_colour;
    Colour creator_name_colour;
    /// The player likes it: the heart is filled.
    bool heart_filled = false;
};

/// The colours of the tile of `level`, showing `likes`, on page `this_sub_menu` of the open wheel.
EntryColours set_explore_button_colours_and_likes_image(const LevelRecord& level, int likes,
                                                        MENUS::CURRENT_SUB this_sub_menu);
/// The colour of the tile's number, by the level's difficulty band; a level without a taps target starts lighter.
Colour number_colour(const LevelRecord& level);
/// Whether the logged-in player made the level of that creator; nobody is logged in under no name.
bool check_if_my_level(std::string_view name_to_check);

/// The tile of record `index` of the list of page `this_sub_menu`, under `button_parent`: an empty tile past the end
/// of the list, a "+" tile on the promoted page.
Node& create_explore_level_button(Node& button_parent, int index, MENUS::CURRENT_SUB this_sub_menu);
/// Whether the list of page `this_sub_menu` is in and holds no level; a list not in yet is not known to be empty.
bool holds_no_level(MENUS::CURRENT_SUB this_sub_menu);
Node& empty_button(Node& parent_this_button);
/// Starts the promotion of one of the player's own levels.
Node& promote_plus_button(Node& parent_this_button);

// The badges beside a level's name and its creator's, at (this_x, this_y) of `parent`.
Image& add_olympus_selected_to_level_name(Node& parent, float this_x, float this_y);
Image& add_discord_winner_to_level_name(Node& parent, float this_x, float this_y);
Image& add_touched_to_level_name(Node& parent, float this_x, float this_y);
Image& add_verified_tick_to_level_name(Node& parent, float this_x, float this_y);
Image& add_god_of_olympus_to_creator_name(Node& parent, float this_x, float this_y);
Image& add_leaderboard_winner_to_creator_name(Node& parent, float this_x, float this_y);
Image& add_discord_winner_to_creator_name(Node& parent, float this_x, float this_y);

} // namespace zuv::BUTTONS
