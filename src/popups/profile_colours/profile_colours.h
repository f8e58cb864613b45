#pragma once

/// The profile colours: the player's own colour in the community, chosen among those owned; a locked one is offered
/// for sale, and the title holder's colour belongs to whoever holds the title.
namespace zuv::POP_UP_generic {

/// The list's scroll position, from 1 at the top: kept when a colour is offered and when the list closes.
inline float last_scroll_pos_profile_colours = 1;
inline constexpr int num_my_level_colours_buttons = 18;

/// Opens the list; `refreshing` rebuilds it in place, fully open, as after a purchase. `previous_scroll_pos` is not
/// read: the list always opens where it was left.
void create_my_level_colours_popup(bool refreshing, bool previous_scroll_pos);

/// Rebuilds the list once a bought colour has been celebrated.
void fill_profile_colours();

} // namespace zuv::POP_UP_generic
