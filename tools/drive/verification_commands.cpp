/*
 * Answers with a snapshot of the open level's difficulty run: the search's progress, its
 * tolerances, figures and refusal, the game's time scale and the player's own counters. It only
 * reads, so a journey can ask again and again while the run goes on.
 */
#include "drive/verification_commands.h"

#include "core/level/global_settings.h"
#include "editor/verification/difficulty_run.h"
#include "engine/time/game_time.h"
#include "state/store/level_session.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zuv::drive {
namespace {

/// What the player's own play counts, in the level's session and over all time: the run must leave it alone.
nlohmann::ordered_json counted_play() {
    using namespace SaveDataManager;
    // The values are copied here. Comparing the answers from before and after a run shows whether
    // any of these counters moved.
    const std::pair<const char*, int> counts[] = {
        {"session_deaths", deaths_this_level_session},
        {"session_time", time_played_this_level_session},
        {"session_falls", times_fell_off_screen_this_session},
        {"session_starts", times_level_started_this_session},
        {"session_jumps", STATS_num_jumps_in_current_level},
        {"retries", AUTO_POPUP_MANAGER::current_online_level_retries},
        {"deaths", STATS_num_player_died},
        {"time", STATS_time_played_in_total},
        {"falls", STATS_num_player_fell_off_screen},
        {"jumps", STATS_num_jumps_total},
        {"completed", STATS_num_levels_completed},
        {"online_completed", STATS_num_online_levels_completed},
        {"community_completed", STATS_num_levels_online_completed},
        {"extreme_without_solution", STATS_num_ult_lvls_no_solution},
        {"perfect_taps", STATS_num_perfect_taps},
        {"perfect_time", STATS_num_perfect_time},
    };
    // The ordered kind of JSON keeps the counters in the order of the table above.
    nlohmann::ordered_json counted;
    for (const auto& [name, count] : counts) {
        counted[name] = count;
    }
    return counted;
}

} // namespace

void describe_difficulty_run(Request& request) {
    request.end();
    // Null when no such run is there, which has to be ruled out before the search is read.
    const auto* run = ultimate_verification::DifficultyRun::find();
    if (!run) {
        throw std::runtime_error("no level with the difficulty run is open; it comes with --admin");
    }
    const ultimate_verification::TapSearch& search = run->search();
    request.answer["running"] = run->TESTING_VERIFICATION_NOW();
    request.answer["verifying"] = GlobalSettings::VERIFYING_LEVELS;
    request.answer["tap"] = search.CURRENT_TAP_TESTING;
    request.answer["taps"] = search.number_of_taps;
    request.answer["offset"] = search.tap_time_offset;
    // Made an array from the start, so that a search without tolerances answers [] and not null.
    nlohmann::ordered_json tolerances = nlohmann::ordered_json::array();
    for (const float inverse : search.all_taps_tolerance_array) {
        // The search holds inverses, so 0.25 is answered as 4. Zero or less is answered as 0,
        // which also avoids dividing by zero.
        tolerances.push_back(inverse > 0 ? static_cast<int>(std::lround(1.0F / inverse)) : 0);
    }
    request.answer["tolerances"] = tolerances;
    request.answer["figures"] = run->figures();
    request.answer["refusal"] = run->refusal();
    request.answer["time_scale"] = game_time().scale();
    request.answer["counted"] = counted_play();
}

} // namespace zuv::drive
