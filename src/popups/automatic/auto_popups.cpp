/*
 * Runs the rules of one moment and remembers that moment, so that the same chain can be run again
 * later. run_chain stores the moment first and leaves it stored only when a rule returns true.
 * check_to_show_another_auto_popup reads it back and calls the matching entry function, so that
 * function's own guards apply again.
 */
#include "popups/automatic/auto_popups.h"

#include "state/store/level_session.h"
#include "state/store/progress.h"

#include <algorithm>

namespace zuv::AUTO_POPUP_MANAGER {

bool run_chain(Moment moment, std::span<const Rule> rules) {
    current_auto_popup_type = moment;
    for (const Rule rule : rules) {
        // Rules after the first true one are not called, so their side effects, such as a raised
        // threshold, wait for a later run.
        if (rule()) {
            return true;
        }
    }
    current_auto_popup_type = Moment::none;
    return false;
}

int starts_of_current_level() {
    // The larger count wins: 3 saved starts and 5 in this session give 5.
    return std::max(SaveDataManager::GetDataForCurrentLevel().times_started,
                    SaveDataManager::times_level_started_this_session);
}

// The pause and the start of the results have no rules: they only mark the moment while they run.

void auto_popup_pause_menu() {
    current_auto_popup_type = Moment::pause;
    current_auto_popup_type = Moment::none;
}

void auto_popup_win_menu_start() {
    current_auto_popup_type = Moment::results_start;
    current_auto_popup_type = Moment::none;
}

void check_to_show_another_auto_popup() {
    switch (current_auto_popup_type) {
    case Moment::level_start:
        auto_popup_start_of_level();
        break;
    case Moment::pause:
        auto_popup_pause_menu();
        break;
    case Moment::results_start:
        auto_popup_win_menu_start();
        break;
    case Moment::results_end:
        auto_popup_win_menu_end();
        break;
    case Moment::wheel_reached:
        auto_popup_return_to_sub_menu();
        break;
    case Moment::between_levels:
        auto_popup_between_levels();
        break;
    case Moment::none:
        break;
    }
}

void reset() {
    current_auto_popup_type = Moment::none;
    current_online_level_retries = 0;
    previous_affordable_world = 0;
    update_at_start = false;
    TEMP_num_solutions_popups_rejected = 0;
}

} // namespace zuv::AUTO_POPUP_MANAGER
