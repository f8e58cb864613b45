#pragma once

#include "core/level/cell.h"
#include "engine/math/colour.h"

#include <array>
#include <cstddef>

/// The colours of the level themes, the worlds, the editor's palette and the profiles. Unused entries are clear.
namespace zuv::Colours {

inline constexpr std::size_t cell_kind_count = static_cast<std::size_t>(CELL_ID::MAX);
inline constexpr std::size_t theme_rows = 65;

/// One colour for each kind of cell, by `column`.
using CellColours = std::array<Colour32, cell_kind_count>;

constexpr std::size_t column(CELL_ID kind) {
    return static_cast<std::size_t>(kind);
}

/// The mean of red, green and blue.
constexpr float brightness(Colour32 colour) {
    return static_cast<float>(colour.r + colour.g + colour.b) / 3.0F;
}

/// By theme: the background, the cells, and the background brightened for a button.
extern const std::array<Colour32, theme_rows> GAME_back_;
extern const std::array<CellColours, theme_rows> GAME_platforms_back_;
extern const std::array<Colour32, theme_rows> WORLD_button_colour_;

/// The cells where no theme applies.
extern const CellColours GAME_platforms_default;
/// The dynamic theme's background by the kind of cell last touched; entry 0 before any.
extern const CellColours GAME_back_DYNAMIC;

/// By world.
extern const std::array<Colour32, 22> PLAY_menu_colour_;
/// By slot of the editor's palette.
extern const std::array<Colour32, 22> UI_editor_palette_;
/// The profile colours.
extern const std::array<Colour32, 21> MY_LEVEL_COLOURS_;

/// An entry of `GAME_back_DYNAMIC`, darkened so that the cell shows against it.
Colour32 get_dynamic_bg_colour(int index);
/// A profile colour; clear for an unknown one.
Colour get_button_colour(int index);
/// The profile colour on a button of the profile-colour pop-up; 0 for an unknown button.
int get_my_levels_colours(int index);
/// The theme on a button of the editor's background pop-up; 0 for an unknown button.
int get_background_colours(int editor_button_index);

/// Sets `UI_my_level_colour` to a profile colour, or to the one in the player's save.
void change_my_levels_colour(int index);
void update_my_level_colours();

} // namespace zuv::Colours
