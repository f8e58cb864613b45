#pragma once

#include "engine/scene/node.h"

namespace zuv::Create_Buttons {

/// Every level of a world below this index is playable, on pages built afterwards: a debug aid that raises it by a
/// world's levels at a time.
inline int MINIMUM_LEVEL_UNLOCK_VALUE = 0;

} // namespace zuv::Create_Buttons

namespace zuv::play_pages {

inline constexpr int world_pages = 10;

/// The save slot that a play page shows: the six core worlds, then the last core world, whose slot is 9, then the
/// three themed worlds in slots 6 to 8.
int save_slot(int page);
/// The first world is always open; the others once they are bought.
bool world_open(int slot);

/// The price in bits of the world on that page.
int cost_of_world(int page);
/// The six core worlds after the first are all open, so the themed worlds may be bought.
bool core_worlds_open();
/// Whether the world on that page may be bought now: the themed ones only after the core worlds.
bool offered(int page);

/// The level grid of an open world, or the padlock of a locked one.
void build_world_page(Node& page, int index);

} // namespace zuv::play_pages
