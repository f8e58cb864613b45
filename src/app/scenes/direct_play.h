#pragma once

#include <string>

// Ways into the game scene that pass no menu.

namespace zuv {

/// Leaves whatever is open, at the end of the frame, and opens a level text as if it were the player's own upload.
void open_level_text(std::string text);

/// Opens a level of a world, both counted from 0.
void open_built_in_level(int world, int level);

/// Opens the first level of the first world, or the welcome level while that has not been made.
void open_first_level();

} // namespace zuv
