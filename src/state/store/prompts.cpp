/*
 * Changes the counters, thresholds and switches that tutorials and pop-ups go by. Most changes are
 * marked for saving at once; rejected solution offers and painted cells are only counted in
 * memory. Painting can also raise the event that a tutorial stage is done.
 */
#include "state/store/prompts.h"

#include "engine/scene/events.h"
#include "state/state_events.h"
#include "state/store/changes.h"

namespace zuv::SaveDataManager {

namespace {

struct BackOff {
    int restart; ///< Stands in for a threshold that is not positive.
    int factor;
};
constexpr BackOff in_levels{10, 3};
constexpr BackOff in_seconds{600, 10};

// A threshold of 25 levels becomes 75 and then 225, while one of 0 starts from 10 and becomes 30.
// In seconds, 1800 becomes 18000 and 0 becomes 6000. The product is made in 64 bits and clamped,
// so repeated back-offs cannot overflow.
void back_off(int& threshold, BackOff rule) {
    set_and_mark(threshold, saturate(std::int64_t{threshold > 0 ? threshold : rule.restart} * rule.factor));
}

/// The stages of the editor's tutorial that end when more cells than that have been painted.
struct PaintingStage {
    int stage;
    int cells;
};
// The count must exceed the number: from 0, stage 1 is done at the 16th cell and stage 8 at the
// fifth.
constexpr PaintingStage painting_stages[] = {{1, 15}, {8, 4}};

} // namespace

void update_number_levels_until_explore_prompt() {
    back_off(TUTORIAL_number_levels_until_explore_prompt, in_levels);
}

void update_number_levels_until_create_prompt() {
    back_off(TUTORIAL_number_levels_until_create_prompt, in_levels);
}

void update_number_levels_until_perfect_prompt() {
    back_off(TUTORIAL_number_levels_until_perfects_prompt, in_levels);
}

void update_secs_until_rate_game_prompt() {
    back_off(NUM_secs_until_rate_game_prompt, in_seconds);
}

void num_since_last_retry_prompt() {
    add_and_mark(TUTORIAL_num_since_last_get_perfects_prompt);
}

void num_explore_popups_rejected_add_one() {
    add_and_mark(STATS_num_explore_popups_rejected);
}

void num_create_popups_rejected_add_one() {
    add_and_mark(STATS_num_create_popups_rejected);
}

void num_solutions_popups_rejected_add_one() {
    add_saturating(AUTO_POPUP_MANAGER::TEMP_num_solutions_popups_rejected, 1);
}

void set_discord_popup_to_false() {
    set_and_mark(SHOW_DISCORD_POPUP, false);
}

void set_likes_tutorial_popup_to_false() {
    set_and_mark(SHOW_LIKES_TUTORIAL_POPUP, false);
}

void explore_entered_first_time() {
    add_and_mark(TUTORIAL_explore_entered_first_time);
}

void olympus_entered_first_time() {
    add_and_mark(TUTORIAL_olympus_entered_first_time);
}

void num_create_button_pressed_add_one() {
    add_and_mark(TUTORIAL_num_create_butt_pressed);
}

void tutorial_create_complete() {
    set_and_mark(TUTORIAL_create_completed, 1);
}

void num_editor_play_button_pressed_add_one() {
    add_and_mark(TUTORIAL_num_editor_play_butt_pressed);
}

void num_segments_drawn_add_one() {
    add_saturating(STATS_num_segments_drawn, 1);
    add_saturating(TUTORIALS::num_segments_drawn, 1);
    // The stage is not advanced here, so the event is raised again for each further cell until the
    // stage index changes.
    for (const auto [stage, cells] : painting_stages) {
        if (TUTORIALS::tutorial_create_index == stage && TUTORIALS::num_segments_drawn > cells) {
            EventsManager::Raise(CreateTutorialStageDoneEvent{stage});
        }
    }
}

// One call covers however many cells were counted since the last.
void save_num_segments_drawn() {
    SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
}

} // namespace zuv::SaveDataManager
