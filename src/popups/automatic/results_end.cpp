/*
 * Chooses the notice shown once the results are finished: a hint about a perfect target still
 * open, or the likes tutorial. The first rule needs a built-in level and the second an online one,
 * so they never compete for the same result. Both open their message through notify and then
 * return true, which ends the chain.
 */
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "popups/automatic/auto_popups.h"
#include "popups/automatic/opened_pop_ups.h"
#include "state/play_time.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "ui/texts/fill_text.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <array>

namespace zuv::AUTO_POPUP_MANAGER {
namespace {

using namespace SaveDataManager;

/// The perfect taps first, then the perfect time; the threshold of completed levels backs off each time.
bool check_to_show_get_perfects_popup() {
    const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
    if (STATS_num_levels_completed >= 100 || GameManager::GAME_MODE != GAMEMODE::OFFLINE ||
        TUTORIAL_number_levels_until_perfects_prompt >= STATS_num_levels_completed ||
        (entry.tapsComplete && entry.timeComplete)) {
        return false;
    }
    update_number_levels_until_perfect_prompt();
    if (!entry.tapsComplete) {
        notify(Text_Data::NOTIFICATIONS_complete_in_perfect_taps,
               fill_text(Text_Data::NOTIFICATIONS_complete_taps_for, taps_target_current), 3);
    } else {
        // The check above has ruled out both targets being met, so with the taps done it is the
        // time that is still open.
        notify(Text_Data::NOTIFICATIONS_complete_in_perfect_time,
               fill_text(Text_Data::NOTIFICATIONS_complete_time_for, play_time::text(time_target_current)), 3);
    }
    return true;
}

bool check_to_show_likes_tutorial_popup() {
    if (GameManager::GAME_MODE != GAMEMODE::ONLINE || STATS_num_likes_given != 0 || !SHOW_LIKES_TUTORIAL_POPUP ||
        STATS_num_online_levels_completed <= 2) {
        return false;
    }
    notify("", Text_Data::NOTIFICATIONS_likes_tutorial, 23);
    set_likes_tutorial_popup_to_false();
    return true;
}

constexpr std::array<Rule, 2> results_end_rules = {check_to_show_get_perfects_popup,
                                                   check_to_show_likes_tutorial_popup};

} // namespace

void auto_popup_win_menu_end() {
    // Returning before run_chain means that no rule is tried here, so no prompt threshold moves
    // either.
    if (TUTORIALS::tutorial_taps_solution_active || DAILY_challenges::daily_challenge_gamemode) {
        return;
    }
    run_chain(Moment::results_end, results_end_rules);
}

} // namespace zuv::AUTO_POPUP_MANAGER
