#pragma once

/// The editor's canvas sizes: how far out from the centre the player may paint. An owned size is a toggle that
/// takes effect at once; a locked one offers itself for sale.
namespace zuv::POP_UP_generic {

inline constexpr int canvas_size_count = 3;

/// Opens the sizes; after a purchase they are built again as layer 1, refreshing, with the size bought chosen.
void create_canvas_size_popup(int pop_up_layer, bool refreshing);
void create_canvas_size_buttons();

} // namespace zuv::POP_UP_generic
