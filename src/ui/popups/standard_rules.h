#pragma once

#include <functional>

/// The close rules that need nothing beyond the toolkit. Features add the rules of their own types.
namespace zuv::POP_UP_generic {

void fill_standard_close_rules();

/// The close actions that the toolkit carries out itself: the menu moves and the game view's fade.
void fill_standard_close_actions();

/// Navigates the menus to a wedge of the title wheel and a page of its sub-menu (-1 for none).
void go_to_new_menu(int menu_to_go_to, int page_to_go_to);
/// The create menu, from anywhere.
void go_to_create_from_anywhere();

/// What the pause pop-up, the skip-level offer and the results screen give the closes of their types: whether the
/// pause pop-up's background is fully shown, leaving the level from it, restarting the endurance run, the results
/// screen's exit to the menus, and the end of the skip question.
struct LevelExits {
    std::function<bool()> pause_background_shown;
    std::function<void()> leave_from_pause;
    std::function<void()> restart_endurance;
    std::function<void()> exit_results_to_menu;
    /// The question whether to skip the level has closed: the frozen attempt goes on.
    std::function<void()> skip_not_bought;
};
inline LevelExits level_exits;

/// The result of a level upload has closed: the online client sends the creator's figures again.
inline std::function<void()> upload_result_closed;

/// Leaves the level from the pause pop-up: the pause and in-game entries go first.
void pause_leave_game();
void pause_restart_endurance();

} // namespace zuv::POP_UP_generic
