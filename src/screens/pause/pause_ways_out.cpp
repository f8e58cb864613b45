/*
 * Carries out the player's choices in the pause pop-up: go on, try again, or leave the level.
 * Resuming and retrying close the pop-up through the same three calls, and a retry then resets the
 * game in place. Going back and restarting an endurance run both pass through `leave_scene`, which
 * cleans up, picks the menu and starts the fade. Time played is read from the score timer before a
 * reset or an exit, and the flags of the running mode are cleared only after `leave_scene` has
 * returned.
 */
#include "competitions/endurance/endurance_run.h"
#include "core/disc/level_generator.h"
#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/game/score.h"
#include "core/level/global_settings.h"
#include "core/ports/mode_ports.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/effects_manager.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/time/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "menu/level_start.h"
#include "music/menu/volume_controller.h"
#include "music/music_clock.h"
#include "screens/ads/adverts.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_modes.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/pause/skip_level_offer.h"
#include "screens/share/screen_capture.h"
#include "state/store/competition_run.h"
#include "state/store/level_session.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/game_mask.h"
#include "ui/tutorials/tutorials.h"

namespace zuv {
namespace {

using namespace pause_modes;

// True at step 5 of the create tutorial and throughout the taps tutorial. `Resume` then does
// nothing, and `OnRetryPressed` skips its reset.
bool tutorial_holds_the_attempt() {
    return TUTORIALS::tutorial_create_index == 5 || TUTORIALS::tutorial_taps_solution_active;
}

} // namespace

void PausePopUp::Resume() {
    if (!check_background_alpha() || tutorial_holds_the_attempt()) {
        return;
    }
    animator_->hide_pop_up_pause();
    animator_->start_close_transition(POP_UP_generic::CloseAction::resume_game);
    POP_UP_generic::close_select_current();
}

// Settles the running mode's time before the retry itself. The background check is repeated in
// `OnRetryPressed`, but it has to come first here too: otherwise a refused press would still add
// the timer to the speedrun's total.
void PausePopUp::RETRY_LEVEL(bool from_pause_menu) {
    if (from_pause_menu && !check_background_alpha()) {
        return;
    }
    // A speedrun adds the attempt to its total and goes on to the ordinary retry. A
    // first-to-finish run does so only on level number 0; from 1 upwards it records the time
    // itself, because it returns without reaching `OnRetryPressed`.
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        FOCUS_speedrun::add_cumulative_for_just_this_level(ScoreManager::Timer());
    } else if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE && FOCUS_main::get_current_level_num() >= 1) {
        // A death has counted its attempt already; this one ends here. The menu starts the run again.
        SaveDataManager::update_time_played_this_level_session(ScoreManager::Timer());
        POP_UP_generic::pause_restart_endurance();
        return;
    }
    OnRetryPressed(from_pause_menu);
}

void PausePopUp::OnRetryPressed(bool from_pause_menu) {
    if (from_pause_menu && !check_background_alpha()) {
        return;
    }
    // A tutorial that holds the attempt skips this whole block, yet the replay flag and the time
    // speed below are still put back.
    if (!tutorial_holds_the_attempt()) {
        if (from_pause_menu) {
            animator_->hide_pop_up_pause();
            animator_->start_close_transition(POP_UP_generic::CloseAction::resume_game);
            POP_UP_generic::close_select_current();
        }
        // Ends any solution playback before the reset, so the new attempt belongs to the player.
        // In the level editor, recording starts only after this.
        Solution_Manager::solution_states_inactive();
        if (GameManager::GAME_MODE == GAMEMODE::LEVEL_EDITOR) {
            Solution_Manager::start_recording();
        }
        // Has to stand before `Reset`, while the timer still belongs to the attempt that is
        // ending.
        SaveDataManager::update_time_played_this_level_session(ScoreManager::Timer());
        // After the cut try's time, which belongs to the run and is not counted.
        if (GlobalSettings::VERIFYING_LEVELS) {
            ports::verification->player_restarts();
        }
        if (auto* game = GameManager::Instance()) {
            game->Reset();
        }
        TUTORIALS::TUTORIAL_show_tap_screen();
        reset_speedrun_text_colours();
        ADVERTS_NEW::check_if_time_for_ads();
        if (in_speedrun_practice()) {
            show_ingame_speedrun_text();
        }
        Solution_Manager::solution_show_replay = false;
    }
    // Stands outside the tutorial check, so every retry that passes the background check ends an
    // instant replay and returns to play speed.
    EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE = false;
    EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::play);
    // The pop-up closes at normal speed, and its close must not bring back the speed of before the pause.
    previousTimeScale_ = 1;
}

void PausePopUp::OnBackPressed() {
    // The taps tutorial blocks the exit: no time is recorded, no advert is considered and the
    // scene stays.
    if (!TUTORIALS::tutorial_taps_solution_active) {
        AUTO_POPUP_MANAGER::reset_online_retries();
        // Adds this attempt's time first, so that the session count is complete when the game's
        // statistics are updated.
        SaveDataManager::update_time_played_this_level_session(ScoreManager::Timer());
        SaveDataManager::UPDATE_GAME_STATS_AFTER_LEVEL();
        if (GameManager::GAME_MODE == GAMEMODE::OFFLINE) {
            AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::PAUSE_play_exit,
                                        {{"level_number", AnalyticsManager::level_number()}});
        }
        ADVERTS_NEW::check_if_time_for_ads();
        leave_scene(Leaving::fade_to_menu);
        // The create tutorial's pause card holds the attempt; leaving is its way on.
        if (TUTORIALS::tutorial_create_index == 5) {
            TUTORIALS::TUTORIAL_CREATE(5);
        }
    }
    // Cleared after `leave_scene`, so the choice of the menu still runs with the flags of the mode
    // that was played.
    DAILY_challenges::daily_challenge_gamemode = false;
    FOCUS_main::FOCUS_sequential_active = false;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
    Solution_Manager::solution_show_replay = false;
}

// Records no time of its own, unlike `OnBackPressed`; `RETRY_LEVEL` adds the attempt's time before
// it calls `pause_restart_endurance`.
void PausePopUp::pause_restart_endurance_limbo_area() {
    AUTO_POPUP_MANAGER::reset_online_retries();
    leave_scene(Leaving::restart_run);
    DAILY_challenges::daily_challenge_gamemode = false;
    FOCUS_main::FOCUS_sequential_active = false;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
}

// The shared end of both exits. The cleanup comes first and happens in every case, even when no
// menu is chosen below.
void PausePopUp::leave_scene(Leaving how) {
    Solution_Manager::solution_states_inactive();
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_game_vol(-80);
    }
    Screen_capture::clear_data_when_leaving_level();
    TUTORIALS::TUTORIAL_hide_tap_screen();
    leaving_ = true;
    // The level stands still under the fade; the scene's unload gives the menus the normal speed.
    previousTimeScale_ = 1;
    if (pauseUI_) {
        pauseUI_->set_active(false);
    }
    // From here on `play_solution_from_start` no longer takes the pop-up for an open one.
    PauseManager::game_paused = false;
    // Without a chosen menu there is no fade, and no restart of the run is registered.
    if (!level_start::choose_menu_after_level()) {
        return;
    }
    // Registered before the fade or the menu starts, so that the run's start is already waiting
    // when the menu opens.
    if (how == Leaving::restart_run) {
        // The run's page flies into its first level again, as a start from it does.
        level_start::then_on_menu(FOCUS_first_to_finish::start_first_to_finish);
    }
    // The mask covers the change when it exists; without one the menu opens directly, so leaving
    // does not depend on the fade.
    if (auto* mask = game_mask_fadeout::find()) {
        mask->fade_in(game_mask_fadeout::FadeIn::leave_level);
    } else {
        level_start::open_menu_after_level();
    }
}
} // namespace zuv
