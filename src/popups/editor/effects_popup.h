#pragma once

/// The level's effects: one camera effect, chosen among six, and six shape effects that react to the music, each on
/// or off by itself. Owned effects are toggles that take effect at once; locked ones offer themselves for sale.
namespace zuv::POP_UP_generic {

/// The list's cells: three heading rows, six camera effects, six shape effects and an empty row.
inline constexpr int num_effects_buttons = 24;
/// Where the list stood, 1 at its top: kept when a locked effect is pressed and when the list closes.
inline float last_scroll_pos_effects = 1;

/// Opens the list at its last place; `previous_scroll_pos` is not read.
void create_effects_popup(int pop_up_layer, bool refreshing, bool previous_scroll_pos);
void create_effects_buttons();

} // namespace zuv::POP_UP_generic
