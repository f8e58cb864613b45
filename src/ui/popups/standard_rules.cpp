/*
 * Fills the two tables that the pop-up stack works from: how each of these types closes, and what
 * some of the close actions do. The usual rule starts the panel's close, pops the entry, turns the
 * input latch off and answers true; a rule that refuses answers false before it has changed
 * anything. A rule only names its close action, and the handler registered for that action does
 * the fade, the menu move or the celebration. Other screens are reached through `find()`, tested
 * for null, and through hooks that may be unset.
 */
#include "ui/popups/standard_rules.h"

#include "core/status/open_menu.h"
#include "engine/unconnected.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/prompts.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/screens/game_mask.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/unlock_celebration.h"

#include <spdlog/spdlog.h>

namespace zuv::POP_UP_generic {
namespace {

// A close that an action and a latch setting describe in full. A type that has to refuse, count an
// answer or call a hook gets a function of its own below.
struct PlainRule {
    POPUP_TYPE type;
    CloseAction action;
    Latch latch;
};

// `fill_standard_close_rules` turns each row into a rule through `closes_with`. For example,
// `SETTINGS_video` closes with the plain action and turns the latch off, while `REACTIONS` closes
// with no action and leaves the latch as it was.
constexpr PlainRule plain_rules[] = {
    {POPUP_TYPE::EDITOR_add_user_name, CloseAction::plain, Latch::off},
    {POPUP_TYPE::EDITOR_confirm_lv_upload, CloseAction::plain, Latch::unchanged},
    {POPUP_TYPE::EDITOR_backgrounds, CloseAction::plain, Latch::off},
    {POPUP_TYPE::EDITOR_effects, CloseAction::plain, Latch::off},
    {POPUP_TYPE::EDITOR_canvas_size, CloseAction::plain, Latch::off},
    {POPUP_TYPE::MY_LEVELS, CloseAction::none, Latch::off},
    {POPUP_TYPE::REFRESH_NETWORK, CloseAction::plain, Latch::unchanged},
    {POPUP_TYPE::OFFER_CARD, CloseAction::none, Latch::unchanged},
    {POPUP_TYPE::LEVEL_LEADERBOARD, CloseAction::none, Latch::off},
    {POPUP_TYPE::MY_LEVELS_COLOURS, CloseAction::plain, Latch::off},
    {POPUP_TYPE::INSTANT_REPLAY, CloseAction::plain, Latch::off},
    {POPUP_TYPE::SETTINGS_video, CloseAction::plain, Latch::off},
    {POPUP_TYPE::REACTIONS, CloseAction::none, Latch::unchanged},
};

/// Closes, pops and turns the latch off, or refuses while a tutorial runs anywhere but at `allowed_step`. The save
/// list's close is itself a step of the create tutorial, which then moves on.
CloseRule closes_outside_tutorial(int allowed_step, bool moves_tutorial_on = false) {
    // The rule is stored and runs long after this function has returned, so both settings are
    // captured by copy.
    return {.close = [allowed_step, moves_tutorial_on](const Closing& closing) {
        const bool at_step = TUTORIALS::tutorial_create_index == allowed_step;
        // The refusal comes before `start_close`, because a rule that answers false must have
        // changed nothing. With an allowed step of 15, an active tutorial at step 12 keeps the
        // pop-up open, and at step 15 lets it close.
        if (TUTORIALS::tutorial_active && !at_step) {
            return false;
        }
        start_close(closing, CloseAction::plain);
        if (moves_tutorial_on && at_step) {
            // The tutorial is given the number of the step that this close completes, 15 for the
            // save list, and not the number of the next one.
            TUTORIALS::TUTORIAL_CREATE(allowed_step);
        }
        close_select_current();
        latch_off();
        return true;
    }};
}

/// An announced achievement was paid as it opened, with its unlock, so that quitting before the close cannot lose the
/// reward; the close shows the balance and lets the next pop-up of the moment follow.
bool close_achievement(const Closing& closing) {
    start_close(closing, CloseAction::next_automatic_pop_up);
    // The parameters are held by reference and belong to the entry on top, so they are read before
    // the entry is popped.
    if (closing.close.this_bool_1) {
        if (auto* counter = CoinCollectedUI::find()) {
            counter->refresh_coins();
        }
    }
    close_select_current();
    latch_off();
    return true;
}

// Runs a hook if one is connected; otherwise `what` says which work was left undone, and the close
// carries on.
void call(const std::function<void()>& exit, std::string_view what) {
    if (exit) {
        exit();
    } else {
        nothing_connected(what);
    }
}

/// Escape on the pause pop-up leaves the level, once its background is fully shown.
bool close_pause(const Closing&) {
    // An unset hook counts as a background that is not shown yet, so the close is refused rather
    // than leaving the level too early.
    if (level_exits.pause_background_shown && level_exits.pause_background_shown()) {
        pause_leave_game();
        return true;
    }
    return false;
}

bool close_results(const Closing& closing) {
    // Two entries go, the results and the one below them, before the exit runs, so the exit
    // already sees the shortened history. No panel close is started here.
    close_select_current();
    close_select_current();
    call(level_exits.exit_results_to_menu, "leave the results screen for the menus");
    // `current_popup` is read afresh, after both pops and the exit. If it is `PAUSE`, that pop-up
    // gets its own close too; `close_pause` ignores its argument, so it does not matter that
    // `closing` describes the results entry. Its refusal does not change the answer given here.
    if (current_popup == POPUP_TYPE::PAUSE) {
        close_pause(closing);
    }
    return true;
}

/// The bits and likes counters come back when the community's list pop-ups close.
void show_community_counters() {
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->show_currency_coins();
        counters->show_currency_likes(1);
    }
}

// Shared by the search result and the followers list, which differ only in the close action. The
// counters are asked to show again after the entry has been popped.
bool close_community_list(const Closing& closing, CloseAction action) {
    start_close(closing, action);
    close_select_current();
    show_community_counters();
    latch_off();
    return true;
}

// The action `fade_in_game` leads to the handler below that fades the game mask in for the exit to
// the menus. Since the whole level is being left, the five newest entries are emptied instead of
// one being popped, and the panel's close has to start before that.
bool close_upload_result(const Closing& closing) {
    start_close(closing, CloseAction::fade_in_game);
    share_screenshot_open = false;
    first_pop_up_onscreen = 0;
    call(upload_result_closed, "send the creator's figures to the service again");
    set_all_popups_to_empty();
    return true;
}

/// The question types whose "no" the game counts, and the types that then go on to the next level.
enum class Question {
    // These numbers are compared with `this_type_general`, which the question's builder stores, so
    // they must stay equal to the numbers that builders pass.
    next_world = 3,
    explore_prompt = 4,
    create_prompt = 5,
    solution_1 = 6,
    solution_2 = 9,
    solution_3 = 10
};

bool close_question(const Closing& closing) {
    // This rule is registered without the stack's check for an open panel, so it makes the check
    // itself, and refuses as well when the panel has gone.
    if (!closing.panel || !closing.panel->fully_open()) {
        return false;
    }
    // The enum has `int` beneath it, so a number that it does not name is still a valid value: 7
    // matches no case and takes the default, which closes without an action and counts nothing.
    const auto type = static_cast<Question>(closing.close.this_type_general);
    const bool in_level = Create_Main_Menu::game_state == 2;
    switch (type) {
    case Question::next_world:
        start_close(closing, CloseAction::plain);
        if (in_level) {
            start_close(closing, CloseAction::next_level);
            TUTORIALS::show_new_available_world = 0;
        }
        break;
    case Question::explore_prompt:
        start_close(closing, CloseAction::next_level);
        SaveDataManager::num_explore_popups_rejected_add_one();
        break;
    case Question::create_prompt:
        start_close(closing, CloseAction::next_level);
        SaveDataManager::num_create_popups_rejected_add_one();
        break;
    case Question::solution_1:
    case Question::solution_2:
    case Question::solution_3:
        start_close(closing, CloseAction::none);
        SaveDataManager::num_solutions_popups_rejected_add_one();
        break;
    default:
        start_close(closing, CloseAction::none);
        break;
    }
    close_select_current();
    latch_off();
    return true;
}

// Closes the offer and puts away the counters where they should not stay. Purchase type 17 hides
// them on any menu; type 5 hides them only on menu 6 or while `game_state` is 2, and elsewhere
// leaves them showing.
bool close_purchase(const Closing& closing) {
    start_close(closing, CloseAction::none);
    // Type 12 is the offer to skip a level, so its close also has to let the waiting level go on.
    if (current_purchase_type == 12) {
        call(level_exits.skip_not_bought, "carry on with the level whose skip was not bought");
    }
    const bool counters_go = Rotate_main_menus::current_main_menu_index == 6 || Create_Main_Menu::game_state == 2 ||
                             current_purchase_type == 17 || current_purchase_type == 14;
    if (counters_go) {
        if (currency_alpha* counters = currency_alpha::find()) {
            counters->hide_currency_coins();
            counters->hide_currency_likes();
            counters->hide_currency_deltas();
        }
    }
    close_select_current();
    latch_off();
    return true;
}

/// The close actions that celebrate a purchase, by the kind of unlock. A world is celebrated in the middle of the
/// screen, everything else where the purchase pop-up stood.
struct Celebration {
    CloseAction code;
    Congratulations::Unlock unlock;
};

constexpr Celebration celebrations[] = {
    {CloseAction::unlock_padlock_1, Congratulations::Unlock::world},
    {CloseAction::unlock_padlock_2, Congratulations::Unlock::editor_background},
    {CloseAction::unlock_padlock_4, Congratulations::Unlock::palette_cell},
    {CloseAction::unlock_padlock_5, Congratulations::Unlock::canvas_size},
    {CloseAction::unlock_padlock_6, Congratulations::Unlock::profile_colour},
    {CloseAction::unlock_padlock_7, Congratulations::Unlock::camera_effect},
    {CloseAction::unlock_padlock_8, Congratulations::Unlock::music_shape},
    {CloseAction::unlock_padlock_9, Congratulations::Unlock::instant_replay},
};

} // namespace

// The history is shortened even when no hook is connected; in that case only the notice from
// `call` tells that the level was not left.
void pause_leave_game() {
    close_select_current();
    close_select_current();
    call(level_exits.leave_from_pause, "leave the level from the pause pop-up");
}

void pause_restart_endurance() {
    spdlog::info("PAUSE restart endurance");
    close_select_current();
    close_select_current();
    call(level_exits.restart_endurance, "restart the endurance run");
}

void go_to_new_menu(int menu_to_go_to, int page_to_go_to) {
    Transition_Manager::navigate_from_anywhere(menu_to_go_to, page_to_go_to);
}

void go_to_create_from_anywhere() {
    go_to_new_menu(6, 0);
}

void fill_standard_close_actions() {
    for (const Celebration& celebration : celebrations) {
        // The row is copied into the handler, but `congrats_x` and `congrats_y` are read when it
        // runs, so whoever opens a purchase sets them before its close. A world ignores them and
        // is celebrated at 0, 60.
        set_close_action(celebration.code, [celebration](Scroll_pop_ups&) {
            Congratulations* congratulations = Congratulations::find();
            if (!congratulations) {
                nothing_connected("celebrate the unlock once the menus hold their celebration");
                return;
            }
            const bool in_the_middle = celebration.unlock == Congratulations::Unlock::world;
            congratulations->unlock_padlock(celebration.unlock, 0, in_the_middle ? 0 : congrats_x,
                                            in_the_middle ? 60 : congrats_y);
        });
    }
    set_close_action(CloseAction::fade_in_game, [](Scroll_pop_ups&) {
        if (game_mask_fadeout* mask = game_mask_fadeout::find()) {
            mask->fade_in(game_mask_fadeout::FadeIn::exit_to_menu);
        }
    });
    // The destination comes from the closing panel itself, so one handler serves every panel that
    // navigates.
    set_close_action(CloseAction::navigate,
                     [](Scroll_pop_ups& panel) { go_to_new_menu(panel.menu_dest(), panel.page_dest()); });
    set_close_action(CloseAction::go_to_shop, [](Scroll_pop_ups&) { go_to_new_menu(2, 0); });
}

void fill_standard_close_rules() {
    for (const PlainRule& rule : plain_rules) {
        set_close_rule(rule.type, closes_with(rule.action, rule.latch));
    }
    set_close_rule(POPUP_TYPE::EDITOR_load_save, closes_outside_tutorial(15, true));
    set_close_rule(POPUP_TYPE::EDITOR_add_level_name, closes_outside_tutorial(9));
    set_close_rule(POPUP_TYPE::ACHIEVEMENT, {.close = close_achievement});
    set_close_rule(POPUP_TYPE::EDITOR_upload_screenshot, {.close = close_upload_result});
    set_close_rule(POPUP_TYPE::CONFIRM_PURCHASE, {.close = close_purchase});
    // `close_question`, `close_pause` and `close_results` are registered without the stack's check
    // for an open panel: the first two test their own condition, and the third does not use the
    // panel.
    set_close_rule(POPUP_TYPE::QUESTION, {.needs_open_panel = false, .close = close_question});
    set_close_rule(POPUP_TYPE::EXPLORE_search_result_pop_up,
                   {.close = [](const Closing& closing) { return close_community_list(closing, CloseAction::plain); }});
    set_close_rule(POPUP_TYPE::EXPLORE_followers, {.close = [](const Closing& closing) {
                       spdlog::info("close select here new_background_followers");
                       return close_community_list(closing, CloseAction::none);
                   }});
    set_close_rule(POPUP_TYPE::PAUSE, {.needs_open_panel = false, .close = close_pause});
    set_close_rule(POPUP_TYPE::WIN_SCREEN, {.needs_open_panel = false, .close = close_results});
}

} // namespace zuv::POP_UP_generic
