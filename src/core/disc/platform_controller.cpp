#include "core/disc/platform_controller.h"

#include "core/level/global_settings.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "effects/colours/theme.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/game_time.h"

namespace zuv {
namespace {

constexpr float block_start_z = -30;
/// The share of the way that is left after each frame of the flight, and the depth at which it ends.
constexpr float flight_easing = 0.75F;
constexpr float arrival_z = -0.05F;
constexpr int time_delay = 20;

/// A cell vanishes on a random frame between these two.
constexpr int dissolve_begins = 30;
constexpr int dissolve_ends = 50;
constexpr int dissolve_odds = 5;

constexpr int flash_frames = 55;
constexpr int white_frames = 7;
/// Frames from white back to the colour.
constexpr float ability_return_frames = 35;
constexpr float fade_return_frames = 10;

/// The cells fly in round the disc; in the fine rings, those of the second half join the first.
int flight_delay(int segment) {
    return time_delay + (segment > GlobalSettings::SEGMENTS_IN_LOWER_LAYER ? segment / 2 : segment);
}

} // namespace

platform_controller::platform_controller(MeshRenderer& renderer, CELL_ID kind, int segment)
    : renderer_(renderer), kind_(kind), flight_delay_(flight_delay(segment)) {}

void platform_controller::on_create() {
    renderer_.material = Colours::block_material(kind_);
    set_depth(block_start_z);
}

void platform_controller::reset_to_start_positions() {
    flash_.reset();
    renderer_.material = Colours::block_material(kind_);
    renderer_.set_enabled(false);
    set_depth(block_start_z);
    begin(Motion::flying_in);
}

void platform_controller::make_platforms_disappear() {
    begin(Motion::dissolving);
}

void platform_controller::make_this_platform_go_white() {
    if (!Utilities::IsCellAnAbilityPlatform(kind_)) {
        return;
    }
    const bool fades = kind_ == CELL_ID::FADE;
    if (!flash_) {
        flash_ = Flash{.original_colour = fades ? Colours::BACKGROUND_COLOUR : Colours::plain_material(kind_)->colour};
        renderer_.material = make_material(Colours::pure_white);
    }
    flash_->frames_left = flash_frames;
    if (!fades) {
        flash_->progress = 0;
    }
    set_enabled(true);
}

void platform_controller::on_frame() {
    if (flash_ && !PauseManager::game_paused) {
        fade_flash();
    }
    ++motion_frames_;
    if (motion_ == Motion::flying_in) {
        fly_in();
    } else if (motion_ == Motion::dissolving) {
        dissolve();
    } else if (!flash_) {
        set_enabled(false);
    }
}

void platform_controller::begin(Motion motion) {
    motion_ = motion;
    motion_frames_ = 0;
    set_enabled(true);
}

void platform_controller::set_depth(float depth) const {
    node().set_position({Vec2(node().position()), depth});
}

void platform_controller::fly_in() {
    if (motion_frames_ <= flight_delay_) {
        return;
    }
    if (motion_frames_ == flight_delay_ + 1) {
        renderer_.set_enabled(true);
    }
    const float depth = node().position().z * flight_easing;
    if (depth > arrival_z) {
        motion_ = Motion::at_rest;
    }
    set_depth(motion_ == Motion::at_rest ? 0 : depth);
}

void platform_controller::dissolve() {
    if (motion_frames_ > dissolve_begins && (rng().range(0, dissolve_odds) == 1 || motion_frames_ > dissolve_ends)) {
        renderer_.set_enabled(false);
        motion_ = Motion::at_rest;
    }
}

void platform_controller::fade_flash() {
    const bool fades = kind_ == CELL_ID::FADE;
    renderer_.material->colour = mix(Colours::pure_white, flash_->original_colour, flash_->progress);
    if (--flash_->frames_left < flash_frames - white_frames) {
        flash_->progress +=
            game_time().delta() * frames_per_second / (fades ? fade_return_frames : ability_return_frames);
    }
    // A platform that has faded into the background goes at once, or its shaded walls would still show.
    if (fades && (flash_->progress >= 1 || flash_->frames_left == 0)) {
        renderer_.set_enabled(false);
    }
    if (flash_->frames_left == 0) {
        flash_.reset();
        renderer_.material = Colours::block_material(kind_);
    }
}

} // namespace zuv
