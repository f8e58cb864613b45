#include "competitions/speedrun/speedrun.h"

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

namespace zuv::FOCUS_speedrun {
namespace {

bool all_files_held() {
    return !SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN[level_count - 1].empty();
}

} // namespace

void start_speedrun() {
    // Six held texts came from a list of six; otherwise the list must hold a level for each file to fetch.
    if (!all_files_held() && !FOCUS_main::run_levels_ready(Explore_Manager::LevelFamily::SPEEDRUN, level_count)) {
        return;
    }
    FOCUS_main::FOCUS_sequential_active = true;
    SPEEDRUN_ACTIVE = true;
    network_busy_popup::loading_olympus_levels = true;
    FOCUS_main::current_level_number = 0;
    clear_run();
    update_level_data();
    SPEEDRUN_level_num_download = 0;
    // Off before the files are asked for: a failed file gives the start back.
    Create_Main_Menu::play_button_active = false;
    Explore_Manager::my_level = false;
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_deltas();
    }
    if (!all_files_held()) {
        // The last file's arrival plays the first level.
        spdlog::info("empty level binaries");
        Explore_Manager::download_all_speedrun_levels();
        return;
    }
    spdlog::info("FULL level binaries");
    competition_runs::play_next_level_pre_loaded(0);
    network_busy_popup::loading_olympus_levels = false;
}

void update_level_data() {
    FOCUS_main::copy_run_level(Explore_Manager::LevelFamily::SPEEDRUN);
}

void wipe_best_times() {
    spdlog::info("WIPING SPEEDRUN TIMES!!! !!!!! and resetting cumulative time");
    clear_run();
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
    SaveDataManager::save_best_speedrun_level_times({});
    SaveDataManager::save_best_speedrun_total_time(0);
}

} // namespace zuv::FOCUS_speedrun
