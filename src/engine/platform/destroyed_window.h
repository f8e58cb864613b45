#pragma once

struct SDL_Window;

namespace zuv {

/// A window can be destroyed from outside, as some tools close one, instead of being asked to close. The X server
/// then refuses every request on it, and X's own answer to a refusal ends the program before the game has saved.
/// This takes those refusals as the player's wish to quit. It does nothing off X.
void survive_a_destroyed_window(SDL_Window* window);

/// True once, at the first call after the window has gone.
bool take_window_destroyed();

/// After the window has been let go and before SDL quits: the refusals still on their way are taken here, instead of
/// by the handler that SDL puts back as it quits.
void settle_window_errors();

} // namespace zuv
