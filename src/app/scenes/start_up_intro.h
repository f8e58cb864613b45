#pragma once

namespace zuv {

/// Plays the intro over what the game opens first, asking a first run for the privacy acceptance.
void start_up_intro();

} // namespace zuv
