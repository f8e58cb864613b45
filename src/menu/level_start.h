#pragma once

#include "core/game/game_mode.h"

#include <functional>

/// The way from a play page into a level, and back.
namespace zuv::level_start {

/// A press on the entry of built-in level `level` of save slot `world`: it selects the level and flies the menu
/// camera into the game. While the latch is off, a move is on or no play page is shown, it does nothing.
void start_built_in_level(int world, int level);
/// The camera has arrived in the game and the level's name has been shown: the level scene opens.
void open_level_scene();
/// Leaves whatever is open, at the end of the frame, for the level scene in that mode, with no special mode on.
void open_plain_level(GAMEMODE mode);
/// The same with the modes that are on kept, for the levels of a competition run, from the menus or a level.
void open_level_in_its_modes();
/// Leaves the open level for the menu it leads back to: the title wheel after the daily challenge, the create menu
/// after a test play, and otherwise the pages that started it.
void leave_level_for_menu();
/// The same in two halves, for a way out that fades the game view first: the menu is chosen while the level's
/// modes still say which (false when no level was open), and opened once the view has faded.
bool choose_menu_after_level();
void open_menu_after_level();
/// Whether the menu scene that is being built is the way back from a level, and then forgets it.
bool take_return_from_level();
/// What the menu does once it stands again after the level now being left, and then forgets: a run that starts
/// over flies from its page into its first level. Nothing is kept when no level is being left.
void then_on_menu(std::function<void()> step);
std::function<void()> take_step_on_menu();

} // namespace zuv::level_start
