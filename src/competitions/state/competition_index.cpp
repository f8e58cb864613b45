/*
 * Keeps the place in the run being played and clears local progress when the competition changes.
 * check_competition_index compares the held index with the online one and, on a difference, runs
 * the full reset, which reaches into the speedrun code as well. A run asks run_levels_ready before
 * it starts, then copy_run_level puts the level at current_level_number into the shared fields of
 * the current online level.
 */
#include "competitions/state/competition_index.h"

#include "competitions/speedrun/speedrun.h"
#include "core/status/play_modes.h"
#include "popups/messages/notifications.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::FOCUS_main {
namespace {

void wipe_endurance() {
    SaveDataManager::save_furthest_endurance_level(0);
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE = {};
}

} // namespace

void increase_current_level_num() {
    ++current_level_number;
}

void check_competition_index() {
    if (SaveDataManager::OLYMPUS_CURRENT_INDEX == SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE) {
        return;
    }
    // The new index is stored along with the wipe, so the next check finds both equal and does not
    // erase progress made since.
    SaveDataManager::set_current_olympus_index(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE);
    reset_best_times_and_progress();
}

void reset_best_times_and_progress() {
    using namespace SaveDataManager;
    spdlog::info("wiping times and resetting active state !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    wipe_endurance();
    FOCUS_speedrun::wipe_best_times();
    // The two flags set to true mark the new competition as active and its winners as still to be
    // shown; the collected flags go to false so that its rewards can be taken again.
    change_olympus_show_winners_state(true);
    change_olympus_active_state(true);
    change_collected_speedrun_deltas_state(false);
    change_collected_endurance_deltas_state(false);
    change_collected_collection_state(false);
    clear_olympus_played_levels();
}

bool run_levels_ready(Explore_Manager::LevelFamily family, int level_count) {
    const Explore_Manager::LevelList& list = Explore_Manager::levels(family);
    // A list that has not come counts as too short. More levels than needed are fine: with six
    // required, seven pass and five do not.
    if (list && std::ssize(*list) >= level_count) {
        return true;
    }
    // A small or new service may have chosen fewer levels than a run needs: the run would stop on the missing one.
    spdlog::warn("the competition's run has {} of its {} levels", list ? list->size() : 0, level_count);
    POP_UP_generic::notifications("!", Text_Data::FOCUS_run_levels_missing, POP_UP_generic::Message::error);
    return false;
}

void copy_run_level(Explore_Manager::LevelFamily family) {
    const Explore_Manager::LevelList& list = Explore_Manager::levels(family);
    const auto place = static_cast<std::size_t>(current_level_number);
    // Places count from 0: in a list of six, 5 is the last and 6 is refused. On refusal the fields
    // keep the previous level, and the log names the place counted from 1.
    if (!list || current_level_number < 0 || place >= list->size()) {
        spdlog::warn("the run has no level at place {}", current_level_number + 1);
        return;
    }
    using namespace SaveDataManager;
    // Only a reference into the list; the fields below are filled from it one by one, so they must
    // be extended here if a run needs more of the record.
    const LevelRecord& level = (*list)[place];
    CURRENT_ONLINE_LEVEL_NAME = level.levelName;
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = level.uploadId;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = level.creatorName;
    ONLINE_LEVEL_UPLOAD_DATE = level.upload_date;
    CURRENT_ONLINE_LEVEL_RATING = level.ratings;
    CURRENT_ONLINE_CREATOR_QUALITY = static_cast<float>(level.creator_quality);
}

} // namespace zuv::FOCUS_main
