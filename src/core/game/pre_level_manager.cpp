/*
 * Turns the disc with one routine at a time: Reset starts the idle turn, an accepted press
 * replaces it with the spin, and the spin ends by starting play. The flag `starting` lets one
 * press through per reset.
 */
#include "core/game/pre_level_manager.h"

#include "core/controls/control_manager.h"
#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "core/player/player_controller.h"
#include "core/ports/interface_ports.h"
#include "core/solutions/solution_manager.h"
#include "music/music_clock.h"

#include <cmath>

namespace zuv {
namespace {

/// The degrees of one step of the spin.
constexpr float spin_step = 1.8F;

// The window is 5 degrees wide across zero, from 358 to 3, so steps of 1.8 cannot miss it.
constexpr bool is_near_zero(float angle) {
    return angle > 358 || angle < 3;
}

} // namespace

void PreLevelManager::Reset() {
    starting = false;
    startButton.set_active(true);
    turn_by(idle_turn());
    // Only after the flag is cleared, or OnStartPressed would return at once.
    if (Solution_Manager::is_playing_back()) {
        OnStartPressed();
    }
}

void PreLevelManager::OnStartPressed() {
    if (starting || !ports::tutorials->allows_start()) {
        return;
    }
    starting = true;
    startButton.set_active(false);
    turn_by(spin_to_start());
    // From a multiple of its step the spin cannot jump over the start.
    const float angle = disc_.RotationValue();
    // At 100 degrees, 55 steps make 99 and the remainder is 1, so the disc moves on by 0.8 to
    // 100.8.
    disc_.adjust_rotation_value(angle + (spin_step - std::fmod(angle, spin_step)));
    ports::tutorials->start_pressed();
    ports::tutorials->hide_tap_hint();
}

void PreLevelManager::on_frame() {
    if (CONTROL_MANAGER::action_button_pressed()) {
        OnStartPressed();
    }
}

void PreLevelManager::turn_by(Routine routine) {
    // Otherwise the old routine would go on turning the disc along with the new one.
    stop_routine(turning_);
    turning_ = start_routine(*this, std::move(routine));
}

Routine PreLevelManager::idle_turn() {
    while (true) {
        co_await next_step;
        disc_.RotateTransform(GameStats::idleRotateSpeed);
    }
}

Routine PreLevelManager::spin_to_start() {
    // Waiting first lets OnStartPressed align the disc before the angle is tested.
    co_await next_step;
    while (!is_near_zero(disc_.RotationValue())) {
        disc_.RotateTransform(GameStats::startRotateSpeed);
        co_await next_step;
    }
    start_play();
}

void PreLevelManager::start_play() {
    if (auto* clock = AUDIO_TIME_SETTER::find()) {
        clock->reset_audio_timer();
    }
    player_.start();
    EventsManager::Raise(GameStartEvent{});
    disc_.reset_to_zero();
    ports::tutorials->restart_tap_hint();
}

} // namespace zuv
