#pragma once

/// The editor's columns in canvas units: a palette slot or a menu button with the row of its help text.
namespace zuv::editor_sizes {

inline constexpr float palette_cell = 70;
inline constexpr float palette_slot = 60;
inline constexpr float menu_cell = 50;
inline constexpr float menu_button = 44;
inline constexpr float column_padding = 10;
/// From a panel's edge of the screen to the middle of its column.
inline constexpr float column_x = 50;
inline constexpr float help_width = 300;

} // namespace zuv::editor_sizes
