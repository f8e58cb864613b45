#include "effects/celebration/celebration_manager.h"

#include "core/controls/control_manager.h"
#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "music/sound_effects.h"

namespace zuv {
namespace {

/// The disc's rate is per step, and the celebration turns it by a hundredth of its speed each frame.
constexpr float steps_per_frame = static_cast<float>(steps_per_second) / frames_per_second;

} // namespace

void CelebrationManager::set_delay_time(int delay) {
    constexpr int plain = 288;
    if (delay == 1 || delay == 2) {
        win_screen_delay = plain * delay;
    }
}

void CelebrationManager::on_create() {
    using EventsManager::AddListener;
    AddListener<OnAllCoinsCollected>(*this, [this] {
        endButton.set_active(true);
        start_timer = true;
        timer1 = 0;
        stop_routine(turning_);
        turning_ = start_routine(*this, EndOfGameMove());
    });
    AddListener<ResetEvent>(*this, [this] { on_reset(); });
    AddListener<OnWallHitEvent>(*this, [this] { currentDirection = -currentDirection; });
    endButton.set_active(false);
}

void CelebrationManager::on_reset() {
    currentDirection = 1;
    stop_routine(turning_);
    // A celebration cut short by a reset was not won, and must not end in results.
    start_timer = false;
    timer1 = 0;
    endButton.set_active(false);
}

void CelebrationManager::on_step() {
    if (!start_timer) {
        return;
    }
    ++timer1;
    if (CONTROL_MANAGER::mouse_button_pressed() || CONTROL_MANAGER::action_button_pressed() ||
        timer1 > win_screen_delay) {
        EndCelebration();
    }
}

void CelebrationManager::EndCelebration() {
    if (!std::exchange(start_timer, false)) {
        return;
    }
    timer1 = 0;
    endButton.set_active(false);
    // Asked for first, so that a level that resets as its celebration ends leaves the sound with the attempt it ended.
    if (auto* sounds = OneShotSoundEffectManager::find()) {
        sounds->play_win_screen_pop_up();
    }
    EventsManager::Raise(EndCelebrationEvent{});
}

Routine CelebrationManager::EndOfGameMove() {
    while (true) {
        disc_.RotateTransform(endOfGameRotateSpeed * static_cast<float>(currentDirection) / steps_per_frame);
        co_await next_frame;
    }
}

} // namespace zuv
