#include "competitions/speedrun/speedrun.h"

#include "community/lists/level_lists.h"
#include "community/play/competition_files.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "online/dispatcher/busy_indicator.h"
#include "popups/messages/notifications.h"
#include "screens/results/run_levels.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

namespace zuv::FOCUS_speedrun {
namespace {

const LevelRecord* run_level(int place) {
    const Explore_Manager::LevelList& list = Explore_Manager::levels(Explore_Manager::LevelFamily::SPEEDRUN);
    if (!list || place < 0 || place >= std::ssize(*list)) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(place)];
}

bool all_files_held() {
    return !SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN[level_count - 1].empty();
}

} // namespace

void start_speedrun() {
    // Held files are a whole run's; without them every place of the list must name a level to fetch.
    if (!all_files_held() && !run_level(level_count - 1)) {
        spdlog::warn("the speedrun lists fewer than {} levels", level_count);
        POP_UP_generic::notifications("!", Text_Data::FOCUS_run_levels_missing, POP_UP_generic::Message::error);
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
    const LevelRecord* level = run_level(FOCUS_main::current_level_number);
    if (!level) {
        return;
    }
    using namespace SaveDataManager;
    CURRENT_ONLINE_LEVEL_NAME = level->levelName;
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = level->uploadId;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = level->creatorName;
    ONLINE_LEVEL_UPLOAD_DATE = level->upload_date;
    CURRENT_ONLINE_LEVEL_RATING = level->ratings;
    CURRENT_ONLINE_CREATOR_QUALITY = static_cast<float>(level->creator_quality);
}

void wipe_best_times() {
    spdlog::info("WIPING SPEEDRUN TIMES!!! !!!!! and resetting cumulative time");
    clear_run();
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
    SaveDataManager::save_best_speedrun_level_times({});
    SaveDataManager::save_best_speedrun_total_time(0);
}

} // namespace zuv::FOCUS_speedrun
