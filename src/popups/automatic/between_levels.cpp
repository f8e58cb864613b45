#include "popups/automatic/auto_popups.h"
#include "popups/questions/questions.h"
#include "screens/results/results_screen.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <array>

namespace zuv::AUTO_POPUP_MANAGER {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::questions;
using POP_UP_generic::QuestionType;

/// Marking the world complete announces it, and the message goes on to the next level when it closes.
bool check_to_show_world_complete_popup() {
    return check_world_completed(currentWorldIndex);
}

/// Asked once in a run; when the second world could be bought again later, the play menu's marker goes instead.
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
    questions(Text_Data::QUESTION_unlock_world_1, Text_Data::QUESTION_unlock_world_2, QuestionType::unlock_world);
    return true;
}

/// The explore and create prompts back off: each time they come due their threshold grows threefold.
bool prompt_due(const int& threshold, int completed_limit, void (*advance)()) {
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
    questions(Text_Data::MENU_main_subtitle_[1], Text_Data::QUESTION_play_user_generated_levels,
              QuestionType::go_to_explore);
    return true;
}

bool check_to_show_go_to_create() {
    if (STATS_total_uploaded_levels > 1 ||
        !prompt_due(TUTORIAL_number_levels_until_create_prompt, 50, update_number_levels_until_create_prompt)) {
        return false;
    }
    questions(Text_Data::MENU_main_subtitle_[6], Text_Data::QUESTION_create_your_own_level, QuestionType::go_to_create);
    return true;
}

constexpr std::array<Rule, 4> between_levels_rules = {check_to_show_world_complete_popup,
                                                      check_to_show_unlock_world_popup, check_to_show_go_to_explore,
                                                      check_to_show_go_to_create};

} // namespace

void auto_popup_between_levels() {
    // What fires leads on by itself: its close goes on to the next level.
    if (run_chain(Moment::between_levels, between_levels_rules)) {
        return;
    }
    if (auto* results = Win_Menu_Manager_2::find()) {
        results->OnNextLevelPressed();
    }
}

} // namespace zuv::AUTO_POPUP_MANAGER
