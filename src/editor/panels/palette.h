#pragma once

namespace zuv {
class Toggle;
}

/// The editor's palette of ten slots on the left panel, and the count of coins that may still be painted.
namespace zuv::POP_UP_generic {

/// Builds the palette, and the counter if it is not there yet. A rebuild first destroys the palette's panel
/// (`destroy_pop_up(5)`); the chosen slot and the counter stay.
void create_palette_buttons();
/// Shows the coins left on the counter.
void update_coins_left(int coins_left);

/// The toggle of an unlocked slot; null for a locked one or before the palette is built.
Toggle* palette_toggle(int slot);
/// As a press on the slot: an unlocked slot is chosen unless the tutorial keeps it out of reach, and a locked one is
/// offered for sale outside the tutorial.
void press_palette_slot(int slot);

} // namespace zuv::POP_UP_generic
