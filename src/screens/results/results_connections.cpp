/*
 * Ties pop-up closes, the exit to the menu and finished screen fades to the results screen's
 * methods, through callbacks that look the screen up when they fire.
 */
#include "screens/results/results_connections.h"

#include "menu/level_start.h"
#include "popups/automatic/auto_popups.h"
#include "screens/results/results_screen.h"
#include "ui/popups/close_actions.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/game_mask.h"

namespace zuv {
namespace {

// With no results screen to be found the call does nothing, so a hook may outlive the screen it
// serves.
template <auto method>
void on_results() {
    if (auto* results = Win_Menu_Manager_2::find()) {
        (results->*method)();
    }
}

} // namespace

void connect_results_screen() {
    using namespace POP_UP_generic;
    set_close_action(CloseAction::hide_results,
                     [](Scroll_pop_ups&) { on_results<&Win_Menu_Manager_2::make_win_inactive>(); });
    set_close_action(CloseAction::next_level,
                     [](Scroll_pop_ups&) { on_results<&Win_Menu_Manager_2::OnNextLevelPressed>(); });
    level_exits.exit_results_to_menu = on_results<&Win_Menu_Manager_2::exit_to_main_menu>;
    // Without a mask, fade_out_of_the_level calls this directly, so a case can run before that
    // caller's next line.
    game_mask_fadeout::fade_in_completed = [](game_mask_fadeout::FadeIn type) {
        switch (type) {
        case game_mask_fadeout::FadeIn::between_levels:
            AUTO_POPUP_MANAGER::auto_popup_between_levels();
            break;
        // The second half of exit_to_main_menu, which at a world's last level fades with
        // between_levels instead.
        case game_mask_fadeout::FadeIn::exit_to_menu:
            on_results<&Win_Menu_Manager_2::OnExitToMenu>();
            break;
        case game_mask_fadeout::FadeIn::leave_level:
            level_start::open_menu_after_level();
            break;
        }
    };
}

} // namespace zuv
