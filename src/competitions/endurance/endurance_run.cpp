#include "competitions/endurance/endurance_run.h"

#include "community/downloads/explore_manager.h"
#include "community/lists/level_lists.h"
#include "community/play/competition_files.h"
#include "competitions/state/competition_index.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "online/dispatcher/busy_indicator.h"
#include "screens/results/run_levels.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

namespace zuv::FOCUS_first_to_finish {

void start_first_to_finish() {
    // Nine kept texts came from a list of nine; otherwise the list must hold a level for each file to fetch.
    const bool kept = !SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE[level_count - 1].empty();
    if (!kept && !FOCUS_main::run_levels_ready(Explore_Manager::LevelFamily::FIRST_TO_FINISH, level_count)) {
        return;
    }
    FOCUS_main::FOCUS_sequential_active = true;
    FIRST_TO_FINISH_ACTIVE = true;
    FOCUS_main::current_level_number = 0;
    network_busy_popup::loading_olympus_levels = true;
    update_level_data();
    ENDURANCE_level_num_download = 0;
    Create_Main_Menu::play_button_active = false;
    Explore_Manager::my_level = false;
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_deltas();
    }
    if (!kept) {
        // The last file's arrival plays the first level.
        Explore_Manager::download_all_endurance_levels();
        return;
    }
    spdlog::info("FULL level binaries");
    network_busy_popup::loading_olympus_levels = false;
    competition_runs::play_next_level_pre_loaded(0);
}

void update_level_data() {
    FOCUS_main::copy_run_level(Explore_Manager::LevelFamily::FIRST_TO_FINISH);
}

bool refresh_page_on_leaving() {
    if (MENUS::current_menu_sub != MENUS::CURRENT_SUB::FOCUS_FIRST_TO_FINISH || !FURTHEST_LEVEL_ACHIEVED) {
        return false;
    }
    // Fetched once: should the answer never come, the next press leaves all the same.
    FURTHEST_LEVEL_ACHIEVED = false;
    Explore_Manager::download_focus_data(2);
    return true;
}

} // namespace zuv::FOCUS_first_to_finish
