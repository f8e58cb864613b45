/*
 * Drives an attempt from reset to result. on_start builds the level once and makes the first
 * reset; later ones come from Reset, which on_frame calls when the countdown after a death runs
 * out. A win takes another path: the last coin completes the player's attempt, OnAllCoinsCollected
 * marks the level as won, and the end of the celebration raises OnLevelCompleteEvent with the
 * coins collected. The rules of daily challenges and races stay in special_modes, which is told of
 * each stage.
 */
#include "core/game/game_manager.h"

#include "core/camera/camera_movements.h"
#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "core/game/level_source.h"
#include "core/game/pre_level_manager.h"
#include "core/game/score.h"
#include "core/game/special_modes.h"
#include "core/player/player_controller.h"
#include "core/player/player_figure.h"
#include "core/ports/interface_ports.h"
#include "core/ports/mode_ports.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/theme.h"
#include "effects/effects_manager.h"
#include "engine/render/camera.h"
#include "music/level_music.h"
#include "music/menu/volume_controller.h"
#include "state/store/level_session.h"
#include "state/store/prompts.h"

namespace zuv {
namespace {

/// The level is reset on the frame after this many, counted from the death.
constexpr int death_frames = 60;
/// What is left of the disc's displayed turn after each of them.
constexpr float death_slowing = 0.9F;

} // namespace

void GameManager::on_create() {
    using EventsManager::AddListener;
    AddListener<OnCoinSpawned>(*this, [this] { ++coinsToCollect; });
    AddListener<OnAllCoinsCollected>(*this, [this] { OnLevelComplete(); });
    AddListener<OnPlayerDeath>(*this, [this] { on_death(); });
    AddListener<EndCelebrationEvent>(*this, [this] { on_celebration_end(); });
    AddListener<AbilityCellOverlapEvent>(*this, [this](const AbilityCellOverlapEvent& touch) {
        change_background_colour_dynamic(touch.cellOverlapped);
    });
    AddListener<PlatformFlashEvent>(*this, [this](const PlatformFlashEvent& flash) {
        crew_.generator.make_this_platform_go_white(flash.cellIndex);
    });
    crew_.player.OnCoinCollected.connect(*this, [this](const OnCoinCollect& coin) { OnCoinCollected(coin); });
    ports::menus->hide_menus();
}

void GameManager::on_start() {
    if (POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::QUESTION) {
        ports::menus->open_in_game_popup();
    }
    Create_Main_Menu::play_button_active = true;
    EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE = false;
    EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::play);
    if (!GenerateLevel()) {
        // Nothing has been built and take_screenshot is still set, so a frame must not go on to
        // the capture and the second half of the reset.
        set_enabled(false);
        ports::menus->leave_unreadable_level();
        return;
    }
    ports::tutorials->level_opened();
    Reset();
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_game_vol(0);
    }
    if (DAILY_challenges::daily_challenge_gamemode) {
        ports::pause_screen->hide_skip_button();
    }
}

// Hands one parsed level to everything that needs it. An unreadable level returns before anything
// is changed, so the caller has nothing to undo.
bool GameManager::GenerateLevel() {
    const std::optional<Level> level = load_level(GAME_MODE);
    if (!level) {
        return false;
    }
    crew_.generator.GenerateLevelPlatforms(*level);
    crew_.player.set_level(*level);
    level_complete_analysis::num_3explode = level->count(CELL_ID::DEATH);
    Solution_Manager::load_solutions(*level);
    if (auto* music = AudioInitialization::find()) {
        music->OnLevelGenerated(*level);
    }
    special_modes::on_level_loaded(*level);
    ports::results->level_built(node().scene());

    paint_background(Colours::GAME_back_[LevelGenerator::back_colour]);
    Colours::change_overlay_index(LevelGenerator::back_colour);
    crew_.camera.set_cam_blend_mode_state(Colours::check_if_blend_mode_active());
    return true;
}

// The first call stops halfway, because take_screenshot is still set. on_frame then takes the
// picture and runs the second half; every later call does both halves at once.
void GameManager::Reset() {
    RESET_STEP_1();
    if (!take_screenshot) {
        RESET_STEP_2();
    }
}

void GameManager::RESET_STEP_1() {
    // A try of the difficulty run is no start of the player's: no pop-ups, offers or retries counted.
    if (GlobalSettings::VERIFYING_LEVELS) {
        ports::verification->prepare_next_try();
    } else {
        ports::menus->attempt_begins();
        SaveDataManager::num_times_levels_started_this_session_add_one();
        AUTO_POPUP_MANAGER::current_online_level_retries += 1;
    }
    level_complete = false;
    // Reset is public and may come in the middle of a death's countdown, which would otherwise
    // reset the new attempt as well.
    reset_timer.reset();
    ports::results->reset();
    ports::tutorials->restart_tap_hint();
    // A playback must not be recorded over.
    if (!Solution_Manager::is_playing_back()) {
        Solution_Manager::start_recording();
    }

    // Raised on every reset, whether or not a speed effect was running, so that none is carried
    // into the new attempt.
    EventsManager::Raise(OnSpeedEventFinished{});
    EventsManager::Raise(SpecialAbilityFinishedEvent{CELL_ID::SPEED});
    EventsManager::Raise(ResetEvent{});

    crew_.generator.disc().ResetCurrentLevel();
    ports::pause_screen->reset();
    crew_.player.Reset();
    // Must come before the coins are generated, since each OnCoinSpawned adds one to this count.
    coinsToCollect = 0;
    crew_.generator.GenerateLevelCoins();
    // Touched ability cells have repainted a dynamic background, so it goes back to its first
    // colour. Other backgrounds keep the one from GenerateLevel.
    if (LevelGenerator::back_colour == dynamic_background) {
        paint_background(Colours::GAME_back_DYNAMIC.front());
    }
}

void GameManager::RESET_STEP_2() {
    crew_.figure.show_player(true);
    crew_.start_sequence.Reset();
    crew_.generator.reset_platform_positions();
    ports::pause_screen->offer_skip();
    PauseManager::game_paused = false;
    special_modes::on_reset();
}

void GameManager::on_frame() {
    if (std::exchange(take_screenshot, false)) {
        ports::results->capture_level();
        RESET_STEP_2();
    }
    if (reset_timer) {
        // The factors multiply: after 10 frames about 35 percent of the turn is left, after 60
        // about 0.2 percent.
        crew_.generator.disc().reduce_rotation_rate(death_slowing);
        if (++*reset_timer > death_frames) {
            if (!special_modes::on_restart_due()) {
                // The run starts over through the menu: the dead level waits under the fade.
                reset_timer.reset();
                // With the timer cleared, the next frame does not ask for the restart again.
                return;
            }
            Reset();
        }
    }
    special_modes::on_frame(crew_.player);
}

int GameManager::get_coins_collected() const {
    return crew_.player.attempt().coins();
}

void GameManager::DEBUG_complete_level() {
    EventsManager::Raise(OnCoinCollect{.finalCoin = true});
    crew_.player.complete();
    spdlog::info("trying to complete level from debug");
}

void GameManager::OnCoinCollected(const OnCoinCollect& coin) const {
    if (coin.finalCoin) {
        crew_.player.complete();
        ports::tutorials->last_coin_collected();
        EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE = false;
        if (GlobalSettings::VERIFYING_LEVELS) {
            ports::verification->last_coin_collected();
        }
    }
    // Told of every coin, not just the last, because a challenge for bits can be won with coins
    // left.
    special_modes::on_coin(crew_.player, coin.finalCoin);
}

void GameManager::OnLevelComplete() {
    level_complete = true;
    // An empty timer means that no reset is due, so a won level stays as it is.
    reset_timer.reset();
    special_modes::on_win();
}

void GameManager::on_death() {
    crew_.generator.make_platforms_dissolve();
    // Zero starts the countdown in on_frame; it is not the same as an empty timer.
    reset_timer = 0;
    SaveDataManager::update_time_played_this_level_session(ScoreManager::Timer());
    EventsManager::Raise(mute_music{});
    SaveDataManager::player_died_add_one_this_level_session();
    special_modes::on_death();
    ports::results->player_died();
}

void GameManager::on_celebration_end() const {
    Solution_Manager::solution_show_replay = false;
    EventsManager::Raise(OnLevelCompleteEvent{GAME_MODE, get_coins_collected()});
}

void GameManager::change_background_colour_dynamic(CELL_ID cell) const {
    if (LevelGenerator::back_colour == dynamic_background) {
        paint_background(Colours::get_dynamic_bg_colour(static_cast<int>(cell)));
    }
}

// Both places need the same colour: platform_controller reads BACKGROUND_COLOUR when a FADE
// platform starts to flash, and would fade it to a visible shade if the camera showed another.
void GameManager::paint_background(Colour colour) const {
    Colours::BACKGROUND_COLOUR = colour;
    crew_.camera.camera().background = colour;
}

} // namespace zuv
