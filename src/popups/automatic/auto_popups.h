#pragma once

#include "state/store/prompts.h"

#include <span>

/// The pop-ups that the game shows by itself. At each of five moments it runs that moment's rules in order; the first
/// rule that shows something ends the chain, so a moment opens at most one pop-up. Some pop-ups run the chain of
/// their moment again when they close, so that several notices of one moment follow one another.
namespace zuv::AUTO_POPUP_MANAGER {

enum class Moment {
    none = 0,
    level_start = 1,
    pause = 2,
    results_start = 3,
    results_end = 4,
    wheel_reached = 5,
    between_levels = 9,
};

/// The moment whose chain ran last and showed something.
inline Moment current_auto_popup_type = Moment::none;
/// The unlock-world question has been asked, which it is never again in this run.
inline int previous_affordable_world = 0;
/// The new-version notice has been shown, which it is never again in this run.
inline bool update_at_start = false;

/// The start counts of a level at which the offers are made.
inline constexpr int solution_prompt_FREE_1 = 4;
inline constexpr int solution_prompt_FREE_2 = 20;
inline constexpr int solution_prompt_FREE_3 = 50;
inline constexpr int solution_prompt_paid_1 = 8;
inline constexpr int solution_prompt_paid_2 = 40;
inline constexpr int solution_prompt_paid_3 = 150;
inline constexpr int solution_prompt_skip_1 = 25;
inline constexpr int solution_prompt_skip_2 = 100;

/// At every start and restart of a level, before the start is counted.
void auto_popup_start_of_level();
void auto_popup_pause_menu();
/// When the results reveal the level's completion coins.
void auto_popup_win_menu_start();
void auto_popup_win_menu_end();
/// When the menu camera comes to rest over the title wheel or a sub-menu.
void auto_popup_return_to_sub_menu();
/// When the mask has faded the finished level out; with nothing to show, the next level opens.
void auto_popup_between_levels();
/// Runs the chain of the stored moment again.
void check_to_show_another_auto_popup();

/// Forgets the moment, the counts and what was shown in this run.
void reset();

using Rule = bool (*)();
/// Stores the moment and runs its rules until one shows something; with none, clears the moment.
bool run_chain(Moment moment, std::span<const Rule> rules);

/// The start count that the start-of-level rules read for a built-in level: starts before this one, saved or not.
int starts_of_current_level();

} // namespace zuv::AUTO_POPUP_MANAGER
