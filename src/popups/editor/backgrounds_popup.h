#pragma once

/// The level's background theme, chosen among 48 themes in six groups. An owned theme is a toggle that colours the
/// level at once; a locked one offers itself for sale, and the title holder's theme belongs to whoever holds the title.
namespace zuv::POP_UP_generic {

/// The list's cells: six heading rows and 48 theme buttons, three to a row.
inline constexpr int num_background_buttons = 66;
/// Where the list stood, 1 at its top: kept when a locked theme is pressed and when the list closes.
inline float last_scroll_pos_backgrounds = 1;

/// Opens the list at its last place; `previous_scroll_pos` is not read.
void create_background_colour_popup(int pop_up_layer, bool refreshing, bool previous_scroll_pos);
void create_background_buttons();

} // namespace zuv::POP_UP_generic
