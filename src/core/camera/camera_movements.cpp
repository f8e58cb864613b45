/*
 * Places the game camera frame by frame. Events set a target distance for the phase of the
 * attempt; on_frame then eases towards it, adds the player's share and the effect's offset, and
 * moves, turns and zooms the camera. The celebration and replay flags in EFFECTS_MANAGER decide
 * whether an effect is shown, and the listeners here switch the celebration flag themselves.
 */
#include "core/camera/camera_movements.h"

#include "core/camera/camera_effects.h"
#include "core/controls/control_manager.h"
#include "core/disc/level_generator.h"
#include "core/events/events.h"
#include "core/player/player_controller.h"
#include "core/status/screen_shape.h"
#include "effects/colours/theme.h"
#include "effects/effects_manager.h"
#include "engine/render/camera.h"
#include "music/music_clock.h"
#include "state/store/settings.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

using EFFECTS_MANAGER::CELEBRATION_ACTIVE;
using EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE;

constexpr float preGameCameraDistance = -70;
/// In play: this, and more for each ring of the level.
constexpr float minDistance = -23;
// With 10 as the outermost ring, the phase distance is -23 - 1.9 * 10 = -42.
constexpr float distance_per_ring = -1.9F;
constexpr float celebration_step_back = -20;
constexpr float min_dist_from_level = -15;
/// The phase's and the player's share under the effect that fixes them.
constexpr float fixed_phase_distance = -75;
constexpr float fixed_player_distance = -30;

// Each frame covers one in this many shares of the way that is left.
constexpr float phase_smoothing = 20;
constexpr float celebration_smoothing = 60;
constexpr float player_smoothing = 50;
constexpr float zoom_smoothing = 40;

// Approaches the target without a fixed speed: from 0 to 100 with smoothing 20, the first call
// gives 5 and the second 9.75. Smoothing must not be 0.
void ease(float& value, float target, float smoothing) {
    value += (target - value) / smoothing;
}

// The replay's choice wins over the celebration's; outside both it is the plain view.
int current_effect() {
    if (INSTANT_REPLAY_ACTIVE) {
        return SaveDataManager::INSTANT_REPLAY_INDEX;
    }
    return CELEBRATION_ACTIVE ? LevelGenerator::camera_effects_type : 0;
}

} // namespace

void Camera_Movements_2::on_create() {
    EventsManager::AddListener<ResetEvent>(*this, [this] { PreGameRoutine(); });
    EventsManager::AddListener<GameStartEvent>(*this, [this] { InGameRoutine(); });
    EventsManager::AddListener<OnAllCoinsCollected>(*this, [this] { EndOfGameRoutine(); });
    field_of_view_start = static_cast<float>(UI_layout::game_world_cam_angle);
    this_camera.field_of_view = field_of_view_start;
    node().set_position(position_);
    PreGameRoutine();
}

void Camera_Movements_2::set_cam_blend_mode_state(bool active) {
    if (cam_overlay) {
        cam_overlay->set_enabled(active);
    }
    if (pixelation) {
        pixelation->set_enabled(Colours::back_num == Colours::pixelated_theme);
    }
}

void Camera_Movements_2::change_zoom_dist(int change) {
    closer_for_steam += change;
    spdlog::info("closer_for_steam = {}", closer_for_steam);
}

void Camera_Movements_2::pan(int dist) {
    recording_pan += dist;
    spdlog::info("recording_pan = {}", recording_pan);
}

// Sideways and upward offsets vanish at once, but the depth is kept, so the camera glides to the
// pre-game distance. Clearing the count makes the next effect take a place on its first frame.
void Camera_Movements_2::PreGameRoutine() {
    state_dist_smoothing = phase_smoothing;
    dist_game_state_target = preGameCameraDistance;
    EFFECTS_MANAGER::set_celebration_state(false);
    position_ = {0, 0, position_.z};
    effect_target_ = {};
    positions_taken_ = 0;
}

void Camera_Movements_2::InGameRoutine() {
    state_dist_smoothing = phase_smoothing;
    dist_game_state_target = minDistance + distance_per_ring * static_cast<float>(LevelGenerator::MAX_LAYER_FOR_LEVEL);
}

void Camera_Movements_2::EndOfGameRoutine() {
    state_dist_smoothing = celebration_smoothing;
    // Measured from where the easing has got to, not from the old target: at -42 the camera heads
    // for -62.
    dist_game_state_target = dist_game_state + celebration_step_back;
    EFFECTS_MANAGER::set_celebration_state(true);
}

void Camera_Movements_2::on_frame() {
    const int effect = current_effect();
    const CameraBehaviour behaviour = camera_behaviour(effect, INSTANT_REPLAY_ACTIVE);
    const bool shows_effect = CELEBRATION_ACTIVE || INSTANT_REPLAY_ACTIVE;
    if (shows_effect) {
        move_with_music(effect, behaviour.period);
    }

    const Vec3 target{effect_target_.x, effect_target_.y, ease_distance(effect, !shows_effect)};
    // A second easing on top of those in ease_distance; a tween of 1 lands on the target in this
    // frame.
    position_ += (target - position_) / behaviour.tween;
    // The pan is added to the node alone. Put into position_, it would be eased away again.
    node().set_position(position_ + Vec3(0, recording_pan, 0));
    if (CONTROL_MANAGER::look_at_centre) {
        node().look_at(behaviour.figure_zoom ? player_.GetPlayerGraphicPos() : behaviour.target);
    }
    ease(this_camera.field_of_view, behaviour.figure_zoom.value_or(field_of_view_start), zoom_smoothing);
}

void Camera_Movements_2::move_with_music(int effect, int period) {
    const int step = AUDIO_TIME_SETTER::active_audio_segment;
    // Many frames see the same music step, so the last one is remembered and a beat counts once.
    // With a period of 8, the beats are steps 3, 11, 19 and so on.
    const bool on_beat = std::exchange(last_music_step_, step) != step && is_camera_beat(period, step);
    if (positions_taken_ == 0 || on_beat) {
        effect_target_ = camera_position(effect, positions_taken_++);
    }
    // The plain view has no beat on which to take over from a replay camera.
    if (effect == 0) {
        effect_target_ = {};
    }
}

float Camera_Movements_2::ease_distance(int effect, bool follows_player) {
    if (follows_player) {
        ease(dist_player, -std::abs(player_.get_player_position()), player_smoothing);
    }
    ease(dist_game_state, dist_game_state_target, state_dist_smoothing);
    // Overwrites the eased values, so easing resumes from these when the effect ends. A cut with a
    // z of 20 stands at -75 - 30 + 20 = -85.
    if (effect == fixed_distance_effect) {
        dist_game_state = fixed_phase_distance;
        dist_player = fixed_player_distance;
    }
    const float distance = dist_game_state + dist_player + effect_target_.z + static_cast<float>(closer_for_steam);
    // Distances are negative, so the smaller is the farther. A sum of -7 becomes -15, which keeps
    // the camera out of the disc.
    return std::min(distance, min_dist_from_level);
}

} // namespace zuv
