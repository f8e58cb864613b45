#pragma once

#include "engine/scene/node.h"

namespace zuv {

/// Builds the main menu in the menu scene and gives the transitions and the back key their hands into it. A scene
/// built on the way back from a level opens on the play pages; any other starts behind the intro.
void build_main_menu(Node& scene);

/// The balances in the corner opposite the header: bits, and under them the deltas, and the likes either in the
/// deltas' place (the community's pages) or under them (the shop). One fader shows and hides all three; they start
/// hidden.
void add_counters(Node& canvas);

/// The intro's hand-overs: the menu camera swings from its intro view to the title wheel, and the bits counter fades
/// in once the title has.
void swing_to_title_wheel();
void fade_in_bits_counter();
/// The create wedge hides the bits counter from its first press; the camera's return to the title shows it again.
void fade_out_bits_counter();

} // namespace zuv
