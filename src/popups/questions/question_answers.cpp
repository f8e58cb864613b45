/*
 * Carries out what follows when the player answers yes to a question. `says_yes` takes the
 * question off the history, finds the type's row in a table and runs its action on the panel,
 * while the unlock-world question is handled apart. Most actions start the panel's close with a
 * code, and for some the code stands for the real work. `fill_question_close_actions` registers
 * that work for the free taps solution, so it has to run before that question is answered. The
 * actions share the tutorial flags and the current online level as global state.
 */
#include "popups/questions/question_answers.h"

#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "editor/screen/color_toggle.h"
#include "editor/screen/fixed_switch.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "online/actions/competition_events.h"
#include "online/actions/level_actions.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/tutorial_card.h"
#include "popups/text_entry/text_entry.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_pop_up.h"
#include "state/build_settings.h"
#include "state/start_up.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/screens/back_key.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::POP_UP_generic {
namespace {

using Q = QuestionType;

void close_with(Scroll_pop_ups& panel, CloseAction code) {
    panel.start_close_transition(code);
}

// The destination is stored on the panel before the close starts, so that it is in place when the
// `navigate` action needs it.
void navigate(Scroll_pop_ups& panel, int menu, int page) {
    panel.world_to_naviagte_to(menu, page);
    close_with(panel, CloseAction::navigate);
    set_all_popups_to_empty();
}

void show_community_counters() {
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->show_currency_coins();
        counters->show_currency_likes(1);
    }
}

// The world number doubles as the page to open, so it is read before it is reset to 0; the other
// way round the player would land on page 0.
void unlock_world(Scroll_pop_ups& panel) {
    navigate(panel, 0, TUTORIALS::show_new_available_world);
    TUTORIALS::show_new_available_world = 0;
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::TUTORIALS_go_to_unlock_world);
}

// Starts the tutorial from an empty editor. The switches, the colour toggle and the camera are
// each used only if found, but the level is cleared in any case, so whatever was drawn is gone.
void start_create_tutorial(Scroll_pop_ups& panel) {
    TUTORIALS::tutorial_create_index = 0;
    close_with(panel, CloseAction::none);
    TUTORIALS::TUTORIAL_CREATE(0);
    TUTORIALS::tutorial_active = true;
    TUTORIALS::num_segments_drawn = 0;
    if (auto* panels = UI_Fixed_Switch_on_off::find()) {
        panels->close_both_menus_for_tutorial();
    }
    if (auto* toggle = ColorToggle::find()) {
        toggle->OnToggle(static_cast<int>(CELL_ID::NORMAL));
    }
    LevelEditorLevelGenerator::ClearLevel();
    if (auto* camera = CameraController::find()) {
        camera->reset_cam_position();
    }
}

// Resets the progress that `start_create_tutorial` set up, and also the taps-solution flag that
// the free taps close action raises, so one answer ends either tutorial.
void leave_tutorial(Scroll_pop_ups& panel) {
    TUTORIALS::tutorial_create_index = 0;
    TUTORIALS::num_segments_drawn = 0;
    close_with(panel, CloseAction::none);
    TUTORIALS::tutorial_active = false;
    remove_tutorial_card();
    first_pop_up_onscreen = 0;
    TUTORIALS::tutorial_taps_solution_active = false;
    set_all_popups_to_empty();
}

// The level deleted is the one in the global upload id, not one handed over with the question, so
// that id must not change while the question is open.
void delete_my_level(Scroll_pop_ups& panel) {
    first_pop_up_onscreen = 0;
    GameServiceManager::DELETE_LEVEL(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    close_with(panel, CloseAction::none);
    destroy_pop_up(static_cast<int>(PanelSlot::search));
    // The level's details lay under the question.
    close_pop_up();
    set_all_popups_to_empty();
    show_community_counters();
}

// Unlike `delete_my_level`, this neither destroys the search panel, nor closes a second pop-up,
// nor brings the counters back.
void moderator_delete(Scroll_pop_ups& panel) {
    first_pop_up_onscreen = 0;
    GameServiceManager::DELETE_LEVEL(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    close_with(panel, CloseAction::none);
    set_all_popups_to_empty();
}

// The table below passes short names such as `store`, not full addresses.
void open_and_close(Scroll_pop_ups& panel, std::string_view address) {
    close_with(panel, CloseAction::none);
    open_external_address(address);
}

// `act` is a plain function pointer, so a lambda in the table can't capture anything: what it
// needs comes from the panel or from global state.
struct Confirm {
    Q type;
    void (*act)(Scroll_pop_ups& panel);
};

// Holds one row per type, as the first match is taken. The unlock-world type has no row because
// `says_yes` returns before it searches here.
const Confirm confirms[] = {
    {Q::rate_game,
     [](Scroll_pop_ups& panel) {
         spdlog::info("would go to rate if android");
         open_and_close(panel, "store");
     }},
    {Q::go_to_explore,
     [](Scroll_pop_ups& panel) {
         navigate(panel, 1, 0);
         AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::TUTORIALS_go_to_press_explore);
     }},
    {Q::go_to_create,
     [](Scroll_pop_ups& panel) {
         navigate(panel, 6, 0);
         AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::TUTORIALS_go_to_press_create);
     }},
    {Q::free_taps_solution, [](Scroll_pop_ups& panel) { close_with(panel, CloseAction::free_taps_solution); }},
    {Q::start_create_tutorial, start_create_tutorial},
    {Q::leave_tutorial, leave_tutorial},
    {Q::buy_taps_solution, [](Scroll_pop_ups& panel) { close_with(panel, CloseAction::buy_taps_solution); }},
    {Q::buy_time_solution, [](Scroll_pop_ups& panel) { close_with(panel, CloseAction::buy_time_solution); }},
    {Q::report_level,
     [](Scroll_pop_ups& panel) {
         // The report goes first; the close then carries its own code instead of `none`.
         GameServiceManager::report_level();
         close_with(panel, CloseAction::level_report_sent);
     }},
    {Q::delete_my_level, delete_my_level},
    {Q::quit_game,
     [](Scroll_pop_ups&) {
         android_back_button_controller::QUIT_GAME();
         close_pop_up();
     }},
    {Q::level_acceptable,
     [](Scroll_pop_ups& panel) {
         GameServiceManager::LEVEL_NOT_OFFENSIVE();
         close_with(panel, CloseAction::none);
     }},
    {Q::moderator_delete, moderator_delete},
    {Q::community_chat, [](Scroll_pop_ups& panel) { open_and_close(panel, "community_chat"); }},
    {Q::touched,
     [](Scroll_pop_ups& panel) {
         close_with(panel, CloseAction::none);
         GameServiceManager::on_touched_selected();
     }},
    {Q::desktop_store, [](Scroll_pop_ups& panel) { open_and_close(panel, "desktop_store"); }},
    // It deletes everything and quits: the question stays until the game has gone.
    {Q::reset_game, [](Scroll_pop_ups&) { SaveDataManager::RESET_ALL_SAVE_GAME_DATA(); }},
    {Q::confirm_user_name,
     [](Scroll_pop_ups& panel) {
         // The user-name entry under the question leaves the history too.
         close_select_current();
         close_with(panel, CloseAction::none);
         OnButtonClickedLoad_user();
     }},
};

} // namespace

void question_answers::says_yes(QuestionType type, Scroll_pop_ups& panel) {
    // This question skips `close_select_current`, as `navigate` empties the pop-ups itself.
    if (type == Q::unlock_world) {
        unlock_world(panel);
        return;
    }
    // The history entry goes before the action runs, yet the action still uses `panel`, so the
    // panel has to outlive its entry. A type without a row gets no further than this: it leaves
    // the history and nothing else happens.
    close_select_current();
    if (const auto* found = std::ranges::find(confirms, type, &Confirm::type); found != std::end(confirms)) {
        found->act(panel);
    }
}

void fill_question_close_actions() {
    // The handler captures nothing and reads the counts and the game mode when the close runs it,
    // not when it is registered.
    set_close_action(CloseAction::free_taps_solution, [](Scroll_pop_ups&) {
        using namespace SaveDataManager;
        // The solution is free only while the count is 0. From 1 on, the same answer opens a
        // purchase instead, and the early return keeps the unlock below from being recorded.
        if (STATS_num_solutions_unlocked != 0) {
            confirm_purchase(static_cast<int>(PurchaseType::solution), 1, 0, 1);
            return;
        }
        // An online level is remembered by its upload id, while an offline one is saved by the
        // kind of solution.
        if (GameManager::GAME_MODE == GAMEMODE::ONLINE) {
            add_online_taps_solutions_unlocked_to_list(CURRENT_ONLINE_LEVEL_UPLOAD_ID);
        } else {
            save_offline_solutions_unlocked(SolutionKind::taps);
        }
        // The pause pop-up may not exist, and then there are no sprites to refresh.
        if (auto* pause = PausePopUp::find()) {
            pause->update_solution_sprites_and_functionality(SolutionKind::taps);
        }
        TUTORIALS::TUTORIAL_TAPS_SOLUTIONS(20);
        TUTORIALS::tutorial_taps_solution_active = true;
        num_solutions_unlocked_add_one();
    });
}

} // namespace zuv::POP_UP_generic
