/*
 * Puts the store's global variables back to their starting values in three groups: what is saved,
 * the level being played, and the counters and choices of the run. forget_state goes through the
 * groups in turn. Most variables are simply overwritten by `clear`, so a new global of the store
 * has to be added to one of the lists here, or its value outlives the reset.
 */
#include "state/clean_state.h"

#include "state/records/general_record.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/daily.h"
#include "state/store/level_session.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"

#include <nlohmann/json.hpp>

namespace zuv::SaveDataManager {

namespace {

// Assigns each variable a fresh value of its own type: zero, false, or an empty text or container.
// A variable that rests at anything else must be set by hand.
template <typename... T>
void clear(T&... variables) {
    ((variables = T()), ...);
}

void forget_saved_state() {
    // Goes by the record's own list of fields instead of naming them here. The object is empty, so
    // no field finds a value in it.
    read_fields(nlohmann::json::object(), GENERAL_DATA_CLASS::fields());
    clear(canvas_unlocked_int, backgrounds_unlocked_int, GENERAL_DATA_OBJECT_STRING);
    clear(worldSaveData, OFFLINE_LEVEL_PROGRESS);
    // The played ids and their details are saved together as one record, so they are emptied
    // together; clearing one alone would leave entries without a partner.
    clear(online_levels_played, online_levels_played_details, olympus_levels_played, olympus_levels_played_details);
    clear(online_taps_solutions_unlocked, online_time_solutions_unlocked);
    clear(first_time_played, MY_ACCOUNT_PASSWORD, MY_ACCOUNT_LOGIN_BLOCKED);
}

void forget_current_level() {
    // Not left to `clear`: that would give 0, which as an index means the first entry, while -1
    // lies outside every table.
    currentWorldIndex = -1;
    currentLvlIndex = -1;
    set_daily_world_and_level(-1, -1, -1);
    clear(DAILY_TIER_LEVEL, taps_target_current, time_target_current);
    clear(deaths_this_level_session, time_played_this_level_session, times_fell_off_screen_this_session,
          times_level_started_this_session, STATS_num_jumps_in_current_level);
    clear(CURRENT_ONLINE_LEVEL_UPLOAD_ID, CURRENT_ONLINE_LEVEL_NAME, CURRENT_ONLINE_LEVEL_KEY,
          CURRENT_ONLINE_LEVEL_PLAYER_NAME, ONLINE_LEVEL_UPLOAD_DATE, CURRENT_ONLINE_CREATOR_QUALITY,
          CURRENT_ONLINE_LEVEL_RATING, CURRENT_ONLINE_LEVEL_TIMES_COMPLETED, CURRENT_ONLINE_LEVEL_TIMES_STARTED,
          CURRENT_ONLINE_LEVEL_DIFFICULTY, CURRENT_ONLINE_LEVEL_PERFECT_TAPS, CURRENT_ONLINE_LEVEL_PERFECT_TIME,
          CURRENT_ONLINE_LEVEL_HAVE_I_LIKED, CURRENT_ONLINE_LEVEL_OLYMPUS_STATE, ONLINE_LEVEL_VERIFIED_VERSION,
          CURRENT_PLAYERS_COMPLETED, CURRENT_PLAYERS_LIKED, CURRENT_PLAYERS_TIME, CURRENT_PLAYERS_TAPS,
          CURRENT_PLAYERS_REACTIONS, REACTION_MODE, CURRENT_ONLINE_LEVEL_BEST_TIME, CURRENT_ONLINE_LEVEL_BEST_TAPS,
          CURRENT_ONLINE_TAPS_COMPLETED, CURRENT_ONLINE_TIME_COMPLETED);
}

void forget_run() {
    clear(CURRENT_UNCOLLECTED_DELTAS, LIKES_TO_CONVERT, DELTAS_TO_CONVERT, INSTANT_REPLAY_INDEX,
          INSTANT_REPLAY_SPEED_INDEX);
    clear(STATS_num_worlds_completed_perfect_taps, STATS_num_worlds_completed_perfect_time,
          STATS_num_worlds_completed_perfect_time_AND_taps);
    clear(OLYMPUS_TIMECODE_NEXT_UPDATE, OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED, CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN,
          CURRENT_ONLINE_LEVEL_KEY_ENDURANCE);
    clear(FOLLOW_CREATOR_NAME_CHECK, CURRENT_FOLLOWERS, EXPLORE_creator_quality, CURRENT_ONLINE_TOP_PLAYERS);
    // Variables of different types and namespaces can share one call, because `clear` deduces a
    // type for each argument.
    clear(GameServiceManager::playerName, RemoteVariables::CURRENT_GAME_VERSION,
          Create_Main_Menu::core_play_worlds_open);
    clear(TUTORIALS::tutorial_create_index, TUTORIALS::num_segments_drawn,
          AUTO_POPUP_MANAGER::TEMP_num_solutions_popups_rejected);
}

} // namespace

void forget_state() {
    forget_saved_state();
    forget_current_level();
    forget_run();
}

} // namespace zuv::SaveDataManager
