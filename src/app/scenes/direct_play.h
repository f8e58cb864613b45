#pragma once

#include <string>

// Ways into the game scene that pass no menu.

namespace zuv {

/// Leaves whatever is open, at the end of the frame, and opens a level text as if it were the player's own upload.
void open_level_text(std::string text);

} // namespace zuv
