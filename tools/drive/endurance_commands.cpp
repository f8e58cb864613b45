/*
 * Starts an endurance run by setting the menu state that such a run begins from and then calling
 * the run's own start.
 */
#include "drive/endurance_commands.h"

#include "competitions/endurance/endurance_run.h"
#include "core/status/open_menu.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"

#include <stdexcept>

namespace zuv::drive {

void start_endurance_run(Request& request) {
    const std::string kept = request.rest();
    if (kept != "" && kept != "fresh") {
        throw std::runtime_error("the endurance start takes nothing, or 'fresh' to forget the kept level files");
    }
    // An unknown word has already thrown, so the kept keys are cleared only on request, and before
    // the run starts.
    if (kept == "fresh") {
        SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE = {};
    }
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::FOCUS_FIRST_TO_FINISH;
    FOCUS_first_to_finish::start_first_to_finish();
    // Set after the start, so the flag is false whatever the start left in it.
    FOCUS_first_to_finish::FURTHEST_LEVEL_ACHIEVED = false;
}

} // namespace zuv::drive
