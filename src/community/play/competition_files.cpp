#include "community/play/competition_files.h"

#include "community/lists/level_lists.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "online/dispatcher/busy_indicator.h"
#include "online/dispatcher/network_prompt.h"
#include "screens/results/run_levels.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"

#include <spdlog/spdlog.h>

#include <span>

namespace zuv {
namespace {

/// One run's chain: its list of levels, its counter, its kept texts.
struct RunFiles {
    Explore_Manager::LevelFamily family;
    int& counter;
    std::span<std::string> texts;
};

RunFiles speedrun() {
    return {Explore_Manager::LevelFamily::SPEEDRUN, FOCUS_speedrun::SPEEDRUN_level_num_download,
            std::span(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN).first(FOCUS_speedrun::level_count)};
}

RunFiles endurance() {
    return {Explore_Manager::LevelFamily::FIRST_TO_FINISH, FOCUS_first_to_finish::ENDURANCE_level_num_download,
            std::span(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE).first(FOCUS_first_to_finish::level_count)};
}

void failed_file() {
    spdlog::error("level binaries FAILED");
    Create_Main_Menu::play_button_active = true;
    // Otherwise the back key would stay deaf, waiting for a chain that has ended.
    network_busy_popup::loading_olympus_levels = false;
    // Nor is the run under way: the next level that the menus open is a plain one.
    FOCUS_main::FOCUS_sequential_active = false;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
}

void download_slot(RunFiles (*run)()) {
    const RunFiles files = run();
    const Explore_Manager::LevelList& list = Explore_Manager::levels(files.family);
    const auto slot = static_cast<std::size_t>(files.counter);
    // A competition whose list holds fewer levels than its run cannot be run: the chain stops as a failed file does.
    if (files.counter < 0 || !list || slot >= list->size()) {
        failed_file();
        return;
    }
    const auto fetched = [run] {
        const RunFiles done = run();
        ++done.counter;
        if (done.counter < std::ssize(done.texts)) {
            download_slot(run);
        } else {
            network_busy_popup::loading_olympus_levels = false;
        }
    };
    NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::DOWNLOAD_LEVEL, fetched, failed_file,
                                           {.text = (*list)[slot].uploadId});
}

void collate(const RunFiles& files, const std::string& level_text) {
    if (files.counter < 0 || files.counter >= std::ssize(files.texts)) {
        return;
    }
    files.texts[static_cast<std::size_t>(files.counter)] = level_text;
    if (files.counter == std::ssize(files.texts) - 1) {
        competition_runs::play_next_level_pre_loaded(0);
    }
}

} // namespace

void FOCUS_speedrun::collate_speedrun_level_binaries(const std::string& level_text) {
    collate(speedrun(), level_text);
}

void FOCUS_first_to_finish::collate_endurance_level_binaries(const std::string& level_text) {
    collate(endurance(), level_text);
}

void Explore_Manager::download_all_speedrun_levels() {
    download_slot(speedrun);
}

void Explore_Manager::download_all_endurance_levels() {
    download_slot(endurance);
}

} // namespace zuv
