#include "core/player/player_figure.h"

#include "core/disc/cell_shapes.h"
#include "core/disc/rimmed_sprite.h"
#include "core/player/player_controller.h"
#include "effects/colours/colours.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

constexpr Vec2 body{GlobalSettings::PLAYER_WIDTH, GlobalSettings::PLAYER_HEIGHT};
/// Larger, or the coarse pixels of its theme would swallow it.
constexpr Vec2 retro_body = body * 1.5F;
/// The vertical speed that doubles the figure's height.
constexpr float doubling_speed = 40;
/// No fall covers this in one step, and no teleport less.
constexpr float longest_move = 1.5F;

Picture rounded_square() {
    static const Picture picture = Picture::from_distance(Vec2(2), [](Vec2 point) {
        constexpr float rounding = 0.3F;
        const Vec2 beyond = glm::abs(point) - (1 - rounding);
        return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - rounding;
    });
    return picture;
}

/// Where the middle of the figure is drawn. It moves outward with the rings, gradually across the empty centre.
float drawn_height(float feet) {
    constexpr float free_radius = 2 * GlobalSettings::LAYER_THICKNESS - body.y / 2;
    const float middle = feet + body.y / 2;
    return middle + drawn_ring_offset * std::clamp(middle / free_radius, -1.0F, 1.0F);
}

} // namespace

void PlayerFigure::on_create() {
    sprite_ = &node().add<RimmedSprite>(rounded_square(), body, Colours::pure_white);
    on_frame();
}

void PlayerFigure::change_player_colour(Colour colour) const {
    sprite_->colour = colour;
}

void PlayerFigure::change_player_graphic(Look look) const {
    sprite_->picture = look == Look::retro ? Picture{} : rounded_square();
    sprite_->size = look == Look::retro ? retro_body : body;
}

void PlayerFigure::on_frame() {
    const Attempt& attempt = player_.attempt();
    sprite_->set_enabled(shown_ && !attempt.is_over());
    node().set_position({0, drawn_height(height_between_steps()), GameStats::player_z});
    node().set_scale({1, 1 + std::abs(attempt.state().appearance.y_scale_for_effects) / doubling_speed, 1});
}

float PlayerFigure::height_between_steps() const {
    // A frame holds one step or two; drawn at the last of them, the figure would judder.
    const float height = player_.get_player_position();
    const float before = player_.attempt().state().appearance.y_position_previous_frame;
    const bool glides = player_.is_playing() && std::abs(height - before) < longest_move;
    return glides ? std::lerp(before, height, game_time().step_fraction()) : height;
}

} // namespace zuv
