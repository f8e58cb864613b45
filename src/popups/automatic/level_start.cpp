/*
 * Decides which offer, if any, appears when a level starts: a free solution, a skip or a paid
 * solution. The entry function hands the three rules to run_chain, which stops at the first that
 * opens something. The rules only read saved progress, the game mode and the number of starts, and
 * pass prices from the remote variables to offer_purchase. For built-in levels the count comes
 * from starts_of_current_level, for online levels from the retry counter.
 */
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "popups/automatic/auto_popups.h"
#include "popups/automatic/opened_pop_ups.h"
#include "popups/questions/questions.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "ui/texts/text_data.h"

#include <array>

namespace zuv::AUTO_POPUP_MANAGER {
namespace {

using namespace SaveDataManager;

bool offline() {
    return GameManager::GAME_MODE == GAMEMODE::OFFLINE;
}

/// The first offer comes early, and each one the player declines in this run drops one of them.
bool check_to_show_view_FREE_solution_popup() {
    const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
    // A player who has unlocked any solution, or completed more than 17 levels, no longer gets the
    // free offer, whatever the start count.
    if (!Solution_Manager::solution_available || !offline() || STATS_num_levels_completed > 17 ||
        STATS_num_solutions_unlocked != 0 || entry.tapsSolution || entry.tapsComplete) {
        return false;
    }
    const int declined = TEMP_num_solutions_popups_rejected;
    const int starts = starts_of_current_level();
    // The counts must match exactly, so a start that passes without an offer is not made up for on
    // the next one. With one offer declined, start 4 no longer qualifies but 20 and 50 do; after
    // three, none does.
    const bool due = (declined == 0 && starts == solution_prompt_FREE_1) ||
                     (declined <= 1 && starts == solution_prompt_FREE_2) ||
                     (declined <= 2 && starts == solution_prompt_FREE_3);
    if (!due) {
        return false;
    }
    POP_UP_generic::questions("", Text_Data::QUESTION_unlock_solution_TAPS,
                              POP_UP_generic::QuestionType::free_taps_solution);
    return true;
}

/// Never on the world's last level, which opens the next world.
bool check_to_show_skip_level_popup() {
    if (!offline() || DAILY_challenges::daily_challenge_gamemode) {
        return false;
    }
    const int starts = starts_of_current_level();
    // The completed-levels limit applies to the earlier count only: with 90 levels completed,
    // start 25 offers nothing and start 100 still can.
    const bool due =
        (starts == solution_prompt_skip_1 && STATS_num_levels_completed < 80) || starts == solution_prompt_skip_2;
    if (!due || GetDataForCurrentLevel().completed ||
        currentLvlIndex >= GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD - 1) {
        return false;
    }
    return offer_purchase(12, 1, RemoteVariables::SKIP_LEVEL_COST);
}

/// What the paid offer reads of the level: which solutions are owned and which targets are met.
struct SolutionState {
    bool taps_owned = false;
    bool time_owned = false;
    bool taps_done = false;
    bool time_done = false;
    int starts = 0;
};

SolutionState solution_state() {
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE: {
        const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
        return {entry.tapsSolution, entry.timeSolution, entry.tapsComplete, entry.timeComplete,
                starts_of_current_level()};
    }
    case GAMEMODE::ONLINE:
        // Online levels report no met targets, so there only an owned taps solution moves the
        // offer on to the time solution.
        return {check_tap_solution_list(), check_time_solution_list(), false, false, current_online_level_retries};
    case GAMEMODE::LEVEL_EDITOR:
        break;
    }
    // The editor gets zero starts, which matches none of the paid counts.
    return {};
}

/// The taps solution first; once it is owned or its target met, the time solution.
bool check_to_show_view_PAID_solution_popup() {
    if (!Solution_Manager::solution_available) {
        return false;
    }
    const int completed = STATS_num_levels_completed;
    // Until a first solution is unlocked, 30 completed levels are needed, so the offer at start 8,
    // which needs fewer than 20, reaches only players who have already unlocked one.
    if (STATS_num_solutions_unlocked == 0 && completed < 30) {
        return false;
    }
    const SolutionState level = solution_state();
    const bool due = (level.starts == solution_prompt_paid_1 && completed < 20) ||
                     (level.starts == solution_prompt_paid_2 && completed < 40) ||
                     (level.starts == solution_prompt_paid_3 && completed < 60);
    if (!due) {
        return false;
    }
    int index = 1;
    if (level.taps_owned || level.taps_done) {
        if (level.time_done || level.time_owned) {
            return false;
        }
        index = 2;
    }
    return offer_purchase(10, index, RemoteVariables::SOLUTIONS_COST);
}

// The start counts of the three rules do not overlap, so for a built-in level at most one of them
// can be due at a given start.
constexpr std::array<Rule, 3> level_start_rules = {
    check_to_show_view_FREE_solution_popup, check_to_show_skip_level_popup, check_to_show_view_PAID_solution_popup};

} // namespace

void auto_popup_start_of_level() {
    // Runs and challenges are played against the clock: nothing interrupts them.
    if (DAILY_challenges::daily_challenge_gamemode || FOCUS_main::FOCUS_sequential_active) {
        // Clearing the moment keeps check_to_show_another_auto_popup from running a chain left
        // over from before the run or challenge.
        current_auto_popup_type = Moment::none;
        return;
    }
    run_chain(Moment::level_start, level_start_rules);
}

} // namespace zuv::AUTO_POPUP_MANAGER
