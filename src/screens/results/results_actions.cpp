#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "effects/effects_manager.h"
#include "engine/unconnected.h"
#include "menu/level_start.h"
#include "menu/select/level_select_manager.h"
#include "music/menu/volume_controller.h"
#include "screens/ads/adverts.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_modes.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/results/results_screen.h"
#include "screens/share/screen_capture.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/screens/game_mask.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/coin_counter.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

bool at_the_worlds_last_level() {
    return SaveDataManager::currentLvlIndex + 1 == GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
}

void fade_out_of_the_level(game_mask_fadeout::FadeIn type) {
    if (auto* mask = game_mask_fadeout::find()) {
        mask->fade_in(type);
    } else if (game_mask_fadeout::fade_in_completed) {
        game_mask_fadeout::fade_in_completed(type);
    }
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_game_vol(-80);
    }
}

} // namespace

void Win_Menu_Manager_2::clear_reveal() {
    start_sequence_ = false;
    win_screen_active = false;
    timer2_ = 5;
    show_complete_level_coins_ = show_complete_taps_coins_ = show_complete_time_coins_ = false;
}

void Win_Menu_Manager_2::close_panel() {
    if (pop_back_) {
        if (auto* animator = pop_back_->get<Scroll_pop_ups>()) {
            animator->start_close_transition(POP_UP_generic::CloseAction::hide_results);
        }
    }
}

void Win_Menu_Manager_2::OnRetryPressed() {
    POP_UP_generic::close_select_current();
    if (auto* game = GameManager::Instance()) {
        game->Reset();
    }
    if (mode_ == GAMEMODE::LEVEL_EDITOR) {
        Solution_Manager::start_recording();
    }
    clear_reveal();
    Screen_capture::drop_pending_share();
    TUTORIALS::TUTORIAL_hide_tap_screen();
    TUTORIALS::TUTORIAL_show_tap_screen();
    if (auto* pause = PausePopUp::find()) {
        pause->reset_speedrun_text_colours();
    }
    using AnalyticsManager::ANALYTIC_ID;
    if (mode_ == GAMEMODE::OFFLINE) {
        AnalyticsManager::SendEvent(ANALYTIC_ID::PLAY_level_retryed,
                                    {{"level_number", AnalyticsManager::level_number()}});
    } else if (mode_ == GAMEMODE::ONLINE) {
        AnalyticsManager::SendEvent(ANALYTIC_ID::EXPLORE_level_retryed);
    }
    ADVERTS_NEW::check_if_time_for_ads();
}

/// The retry buttons and the R key. Every retry plays at the normal speed; only an instant replay keeps the speed
/// that its pop-up chose.
void Win_Menu_Manager_2::retry_and_close() {
    OnRetryPressed();
    close_panel();
    destroy_bits_counter();
    destroy_tutorial();
    EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::play);
    // Practice is timed again over the level, where the results had hidden its line.
    auto* pause = PausePopUp::find();
    if (pause && pause_modes::in_speedrun_practice()) {
        pause->show_ingame_speedrun_text();
    }
}

void Win_Menu_Manager_2::restart_level_verification_after_success() {
    spdlog::info("VERI : SUCCESS!");
    Solution_Manager::show_taps_solution();
    // Not the player's retry, which would count and report a retry of theirs: the run's own restart.
    play_solution_from_start();
    // Like every retry but the instant replay, the next try of the run plays at the normal speed.
    EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::play);
}

/// A solution bought or unlocked before: it plays from a fresh start, at the normal speed.
void Win_Menu_Manager_2::watch_solution(void (*play)()) {
    close_panel();
    play();
    OnRetryPressed();
    destroy_tutorial();
    EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::play);
}

/// The next attempt plays back the taps of the one just finished, seen through the replay camera.
void Win_Menu_Manager_2::watch_instant_replay() {
    Solution_Manager::show_replay();
    OnRetryPressed();
    close_panel();
    destroy_bits_counter();
    destroy_tutorial();
    EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE = true;
    // A build that films its replays shows the level's best play in place of the player's.
    if (GlobalSettings::VIDEO_RECORDING_INSTANT_REPLAY) {
        (Solution_Manager::same_solutions ? Solution_Manager::show_taps_and_time_solution
                                          : Solution_Manager::show_time_solution)();
    }
}

void Win_Menu_Manager_2::destroy_bits_counter() {
    if (text_coins_) {
        text_coins_->node().destroy();
    }
}

/// The taps-solution tutorial, waiting on its last card over the results, ends with whatever the player chose.
void Win_Menu_Manager_2::destroy_tutorial() {
    using namespace TUTORIALS;
    if (!tutorial_taps_solution_active || tutorial_taps_solution_index != 4) {
        return;
    }
    POP_UP_generic::close_select_current();
    if (destroy_card) {
        destroy_card();
    } else {
        nothing_connected("close the tutorial's card");
    }
    tutorial_taps_solution_active = false;
}

void Win_Menu_Manager_2::go_to_next_level() {
    if (at_the_worlds_last_level()) {
        POP_UP_generic::close_pop_up();
        return;
    }
    // A level started from the level select goes back there, where the next level stands open.
    if (LevelSelectManager::level_started_here()) {
        exit_to_main_menu();
        return;
    }
    start_transition_to_next_level();
}

void Win_Menu_Manager_2::start_transition_to_next_level() {
    fade_out_of_the_level(game_mask_fadeout::FadeIn::between_levels);
    clear_reveal();
    AUTO_POPUP_MANAGER::reset_online_retries();
    destroy_tutorial();
}

void Win_Menu_Manager_2::OnNextLevelPressed() {
    if (!at_the_worlds_last_level() && !LevelSelectManager::level_started_here()) {
        SaveDataManager::currentLvlIndex += 1;
        clear_reveal();
        ADVERTS_NEW::check_if_time_for_ads();
        world().load_scene(scene_names::game);
    } else {
        OnExitToMenu();
    }
    if (auto* counter = CoinCollectedUI::find()) {
        counter->refresh_coins();
    }
    TUTORIALS::TUTORIAL_hide_tap_screen();
    Screen_capture::clear_data_when_leaving_level();
    POP_UP_generic::close_select_current();
}

void Win_Menu_Manager_2::exit_to_main_menu() {
    if (at_the_worlds_last_level()) {
        start_transition_to_next_level();
    } else {
        // The reveal and its keys go on under the fade, until the menus take over.
        fade_out_of_the_level(game_mask_fadeout::FadeIn::exit_to_menu);
        AUTO_POPUP_MANAGER::reset_online_retries();
        destroy_tutorial();
    }
    FOCUS_main::FOCUS_sequential_active = false;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
}

void Win_Menu_Manager_2::OnExitToMenu() {
    Create_Main_Menu::game_state = 1;
    clear_reveal();
    TUTORIALS::TUTORIAL_hide_tap_screen();
    Screen_capture::clear_data_when_leaving_level();
    ADVERTS_NEW::check_if_time_for_ads();
    if (mode_ == GAMEMODE::OFFLINE && !DAILY_challenges::daily_challenge_gamemode) {
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::PLAY_level_exited,
                                    {{"level_number", AnalyticsManager::level_number()}});
    }
    level_start::leave_level_for_menu();
}

void Win_Menu_Manager_2::make_win_inactive() {
    if (pop_back_) {
        pop_back_->destroy();
    }
}

} // namespace zuv
