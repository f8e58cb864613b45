/*
 * Fills the slots through which the toolkit and the back key reach the pause pop-up. Each callback
 * looks up the live object when it is called and captures nothing, so a slot stays usable across
 * game scenes and does nothing when no such object is found.
 */
#include "screens/pause/pause_connections.h"

#include "screens/pause/pause_pop_up.h"
#include "screens/pause/skip_level_offer.h"
#include "ui/popups/close_actions.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/back_key.h"

namespace zuv {

void connect_pause_pop_up() {
    using namespace POP_UP_generic;
    set_close_action(CloseAction::resume_game, [](Scroll_pop_ups&) {
        if (auto* pause = PausePopUp::find()) {
            pause->Deactivate();
        }
    });
    // Without a pause pop-up the answer is false, the same as for one that is not yet fully open.
    level_exits.pause_background_shown = [] {
        const PausePopUp* pause = PausePopUp::find();
        return pause && pause->check_background_alpha();
    };
    level_exits.leave_from_pause = [] {
        if (auto* pause = PausePopUp::find()) {
            pause->OnBackPressed();
        }
    };
    level_exits.restart_endurance = [] {
        if (auto* pause = PausePopUp::find()) {
            pause->pause_restart_endurance_limbo_area();
        }
    };
    level_exits.skip_not_bought = [] {
        if (auto* skip = skip_level_controller::find()) {
            skip->un_pause_game();
        }
    };
    android_back_button_controller::hands.pause_back_pressed = [] {
        if (auto* pause = PausePopUp::find()) {
            pause->android_back_button_pressed();
        }
    };
}

} // namespace zuv
