#include "core/player/player_controller.h"

#include "core/controls/control_manager.h"
#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/game/score.h"
#include "core/level/global_settings.h"
#include "core/ports/interface_ports.h"
#include "core/ports/mode_ports.h"
#include "core/rules/physics/ability_manager.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "engine/input/input.h"
#include "engine/widgets/pointer.h"
#include "music/sound_effects.h"
#include "state/remote/remote_variables.h"
#include "state/store/level_session.h"

namespace zuv {
namespace {

/// Above this share of the screen's height lies the band of the pause button.
constexpr float pauseThreshold = 0.9F;

bool is_live_tap() {
    const float height = input().mouse_position().y / static_cast<float>(platform().screen_size().y);
    const bool in_pause_band = height >= pauseThreshold && height <= 1;
    // A press that a control takes (the pause, an administrator's or developer's panel) is not a jump.
    const bool pressed = input().pressed(MouseButton::left) && !in_pause_band &&
                         pointer().control_at(input().mouse_position()) == nullptr;
    return pressed || CONTROL_MANAGER::action_button_pressed();
}

/// A tap in somebody else's level counts as a start of it, up to a limit.
void report_community_start() {
    using Explore_Manager::times_level_started_ulti_cap;
    if (GameManager::GAME_MODE == GAMEMODE::ONLINE && !Explore_Manager::my_level &&
        !FOCUS_main::FOCUS_sequential_active && !GlobalSettings::VERIFYING_LEVELS &&
        times_level_started_ulti_cap < RemoteVariables::ULTIMATE_RECORD_STARTED_THRESHOLD) {
        ports::community->report_level_started();
        ++times_level_started_ulti_cap;
    }
}

} // namespace

void PlayerController::set_level(const Level& level) {
    course_ = Course(level);
    attempt_ = Attempt(course_);
}

void PlayerController::Reset() {
    const bool changes_mode = attempt_.ability() != PHYSICS_ABILITY_CHANGE::DEFAULT;
    attempt_ = Attempt(course_);
    started_ = false;
    level_complete_analysis::contacts = {};

    EventsManager::Raise(PhysicsAbilityChangeEvent{PHYSICS_ABILITY_CHANGE::DEFAULT});
    if (changes_mode) {
        const auto [x_handler, y_handler] = PhysicsAbilityManager::active_pair(attempt_.state());
        EventsManager::Raise(BasePhysicsHandlerChange{x_handler, y_handler});
    }
}

Vec3 PlayerController::GetPlayerGraphicPos() const {
    return node().position();
}

void PlayerController::kill_player_from_daily_challenges() {
    if (attempt_.is_over()) {
        return;
    }
    attempt_.kill(this);
    raise_death();
    if (auto* sounds = OneShotSoundEffectManager::find()) {
        sounds->play_player_death_sound();
    }
}

void PlayerController::on_step() {
    if (!started_) {
        return;
    }
    // After the end the attempt still steps, so that a speed boost runs out, but the disc is no longer its own.
    const bool turns_disc = !attempt_.is_over();
    // During the difficulty run only its own taps play, even once a try has ended its playback.
    const bool live_tap = !Solution_Manager::is_playing_back() && !GlobalSettings::VERIFYING_LEVELS && is_live_tap();
    attempt_.step(live_tap || Solution_Manager::is_tap_due(attempt_), this);
    if (turns_disc) {
        disc_.follow(attempt_.state());
    }
    level_complete_analysis::contacts = attempt_.state().counts;
    raise_death();
}

void PlayerController::raise_death() {
    const std::optional<OnPlayerDeath> death = std::exchange(death_, std::nullopt);
    if (!death || attempt_.outcome() != Outcome::died) {
        return;
    }
    EventsManager::Raise(*death);
    if (!death->platformDeath) {
        SaveDataManager::num_player_fell_off_screen_this_session_add_one();
    }
}

void PlayerController::handle(const auto& event) const {
    EventsManager::Raise(event);
}

void PlayerController::on_event(const AttemptEvent& event) {
    std::visit([this](const auto& happened) { handle(happened); }, event);
}

void PlayerController::handle(const TapMadeEvent& tap) const {
    Solution_Manager::record(tap);
    if (attempt_.taps() == 0) {
        report_community_start();
    }
    ports::tutorials->hide_tap_hint();
    EventsManager::Raise(tap);
}

void PlayerController::handle(const OnWallHitEvent& hit) const {
    disc_.follow(attempt_.state());
    disc_.snap_rotation_angle();
    EventsManager::Raise(hit);
}

void PlayerController::handle(const OnCoinCollect& coin) const {
    EventsManager::Raise(coin);
    OnCoinCollected(coin);
}

void PlayerController::handle(const PlayerJumpedEvent& jump) const {
    SaveDataManager::num_jumps_in_current_level_add_one();
    EventsManager::Raise(jump);
}

} // namespace zuv
