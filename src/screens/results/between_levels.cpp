#include "screens/results/between_levels.h"

#include "engine/pending.h"
#include "screens/results/results_screen.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "ui/tutorials/tutorials.h"

#include <array>
#include <functional>

namespace zuv::AUTO_POPUP_MANAGER {
namespace {

using namespace SaveDataManager;

/// Marking the world complete announces it (the game connects the event to its message).
bool check_to_show_world_complete_popup() {
    return check_world_completed(currentWorldIndex);
}

bool check_to_show_unlock_world_popup() {
    if (GetCurrencyCollected() <= RemoteVariables::UNLOCK_WORLD_COSTS[1] || worlds_unlocked_int[1] != 0) {
        return false;
    }
    if (previous_affordable_world == 1) {
        TUTORIALS::show_new_available_world = 0;
        return false;
    }
    TUTORIALS::show_new_available_world = 1;
    previous_affordable_world = 1;
    PENDING("ask whether to unlock the second world");
    return false;
}

/// The explore and create prompts back off: each time they come due their threshold grows threefold.
bool prompt_due(int& threshold, int completed_limit, void (*advance)()) {
    const int completed = STATS_num_levels_completed;
    if (completed >= completed_limit || threshold >= completed) {
        return false;
    }
    advance();
    return true;
}

bool check_to_show_go_to_explore() {
    if (STATS_num_levels_online_completed > 0 ||
        !prompt_due(TUTORIAL_number_levels_until_explore_prompt, 30, update_number_levels_until_explore_prompt)) {
        return false;
    }
    PENDING("ask whether to play the community's levels");
    return false;
}

bool check_to_show_go_to_create() {
    if (STATS_total_uploaded_levels > 1 ||
        !prompt_due(TUTORIAL_number_levels_until_create_prompt, 50, update_number_levels_until_create_prompt)) {
        return false;
    }
    PENDING("ask whether to create a level");
    return false;
}

} // namespace

void auto_popup_between_levels() {
    // A question that cannot be asked yet lets the chain go on, as its rejection would.
    constexpr std::array<bool (*)(), 4> chain = {check_to_show_world_complete_popup, check_to_show_unlock_world_popup,
                                                 check_to_show_go_to_explore, check_to_show_go_to_create};
    for (const auto rule : chain) {
        if (rule()) {
            current_auto_popup_type = 9;
            return;
        }
    }
    current_auto_popup_type = 0;
    if (auto* results = Win_Menu_Manager_2::find()) {
        results->OnNextLevelPressed();
    }
}

} // namespace zuv::AUTO_POPUP_MANAGER
