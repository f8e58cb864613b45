/*
 * Turns play speeds, music beats and editor button numbers into what the rest of the game acts on.
 * A beat passes a common test, that the celebration is on and the level has that effect switched
 * on, and then raises an event or asks the particle manager for a bar. The button functions share
 * one range-checked table lookup.
 */
#include "effects/effects_manager.h"

#include "core/disc/level_generator.h"
#include "core/events/events.h"
#include "core/ports/interface_ports.h"
#include "effects/particles/player_particles.h"
#include "engine/time/game_time.h"
#include "state/store/settings.h"

#include <spdlog/spdlog.h>

#include <array>

namespace zuv::EFFECTS_MANAGER {
namespace {

using COIN_TYPE = CoinAddedToTrackEvent::COIN_TYPE;

// The values are indices into `LevelGenerator::shape_effects_type`, so they must keep the order of
// that list.
enum class ShapeEffect { kick_rings = 0, snare_rings = 1, glitch_bars = 2 };

/// A kick heard while it was false lets the next one in the celebration ring.
bool kick_every_other = false;

bool shows(ShapeEffect effect) {
    return CELEBRATION_ACTIVE && LevelGenerator::shape_effects_type[static_cast<std::size_t>(effect)];
}

template <std::size_t Size>
int button_entry(const std::array<int, Size>& table, int index, int first, const char* error) {
    // Checked before the subtraction is used as an index. With nine entries and `first` 6, buttons
    // 6 to 14 are accepted.
    if (index < first || index >= first + static_cast<int>(Size)) {
        spdlog::error(error);
        return 0;
    }
    return table[static_cast<std::size_t>(index - first)];
}

} // namespace

void SET_TIME_SPEED(TimeSpeed speed) {
    const bool slow = speed == TimeSpeed::slow_motion;
    game_time().set_scale(slow ? 0.5F : 1.0F);
    // The replay's speed index follows the scale: 1 at half speed, 0 for both `play` and `menus`.
    SaveDataManager::INSTANT_REPLAY_SPEED_INDEX = slow ? 1 : 0;
    if (speed == TimeSpeed::play) {
        // The port is used without a test, so it must be set before anything asks for `play`.
        ports::pause_screen->set_pause_previous(1);
    }
}

void set_celebration_state(bool state) {
    CELEBRATION_ACTIVE = state;
}

void kick_effect() {
    // From false, the first kick only arms the flag, the second rings and clears it, the third
    // arms it again. Kicks that fail the `shows` test arm it too, so the first kick of a
    // celebration rings at once if one was heard just before.
    if (shows(ShapeEffect::kick_rings) && kick_every_other) {
        EventsManager::Raise(CoinAddedToTrackEvent{COIN_TYPE::KICK_EFFECT, {0, 0, 5}});
        kick_every_other = false;
    } else {
        kick_every_other = true;
    }
}

void snare_effect() {
    if (shows(ShapeEffect::snare_rings)) {
        EventsManager::Raise(CoinAddedToTrackEvent{COIN_TYPE::SNARE_EFFECT, {0, 0, 4}});
    }
}

void glitch_effect() {
    if (shows(ShapeEffect::glitch_bars)) {
        if (auto* particles = player_particles::find()) {
            particles->create_glitch_win_effects(true);
        }
    }
}

int get_camera_effects(int editor_button_index) {
    // Buttons 4 and 7 are swapped: button 4 gives effect 7, and button 7 gives effect 4.
    constexpr std::array effects = {0, 1, 2, 3, 7, 5, 6, 4, 8};
    return button_entry(effects, editor_button_index, 0, "error cam");
}

int get_instant_replay_cam(int editor_button_index) {
    constexpr std::array cameras = {0, 8, 12, 10, 9, 11};
    return button_entry(cameras, editor_button_index, 0, "error cam");
}

int get_fireworks_effects(int editor_button_index) {
    constexpr std::array effects = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The firework buttons are numbered on from 6, so button 9 gives effect 3.
    constexpr int first_button = 6;
    return button_entry(effects, editor_button_index, first_button, "error firework");
}

} // namespace zuv::EFFECTS_MANAGER
