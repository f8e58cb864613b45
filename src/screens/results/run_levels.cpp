/*
 * Starts a level of a speedrun or endurance run from the texts kept for it. The mode flags choose
 * the list of texts and then whose level data is updated, with speedrun tested first both times.
 * The slot is checked before any state changes, so a false return leaves the current level as it
 * was.
 */
#include "screens/results/run_levels.h"

#include "community/play/play_level.h"
#include "competitions/endurance/endurance_run.h"
#include "competitions/speedrun/speedrun.h"
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "menu/level_start.h"
#include "online/dispatcher/network_prompt.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "ui/screens/transitions.h"

#include <spdlog/spdlog.h>

#include <span>

namespace zuv::competition_runs {
namespace {

std::span<const std::string> kept_texts() {
    using namespace SaveDataManager;
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        // The span views the stored strings without copying them, and first() needs at least
        // level_count of them.
        return std::span(CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN).first(FOCUS_speedrun::level_count);
    }
    if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
        return std::span(CURRENT_ONLINE_LEVEL_KEY_ENDURANCE).first(FOCUS_first_to_finish::level_count);
    }
    // With neither run active the list is empty, so any slot is refused.
    return {};
}

} // namespace

bool play_next_level_pre_loaded(int slot) {
    const std::span<const std::string> texts = kept_texts();
    // A negative slot must be ruled out before the cast, and the range before the read. Slots
    // count from zero: slot 2 is logged as level 3.
    if (slot < 0 || slot >= std::ssize(texts) || texts[static_cast<std::size_t>(slot)].empty()) {
        spdlog::warn("the run's level {} has not been kept", slot + 1);
        return false;
    }
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        FOCUS_speedrun::update_level_data();
    } else if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
        FOCUS_first_to_finish::update_level_data();
    }
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY = texts[static_cast<std::size_t>(slot)];
    // A run's level is a community level; the run's flags stay on.
    GameManager::GAME_MODE = GAMEMODE::ONLINE;
    // Left true, this would make solution_buttons count both solutions as owned.
    Explore_Manager::my_level = false;
    if (Transition_Manager::MENU_LEVEL_GLOBAL_2 && Transition_Manager::find()) {
        // From the competition's page the menu flies into the level and shows its place in the run on the way.
        NetworkPrompt::level_download_completed = true;
        Explore_Manager::OnDownloadComplete_onlinelvl();
    } else {
        level_start::open_level_in_its_modes();
    }
    return true;
}

} // namespace zuv::competition_runs
