#include "core/rules/physics/x_handler.h"

#include "core/rules/physics/probe.h"
#include "core/rules/physics/special_cells.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

using Utilities::full_turn;

/// The wall probe is this close to the centre line, so the player is one step into a wall before it finds it.
constexpr float wall_probe_side = 0.01F;

void turn_by(DiscState& disc, float degrees) {
    disc.rotationValue = Utilities::Modulas(disc.rotationValue + degrees, full_turn);
}

void RotateTransform(AttemptState& state, float speed) {
    const float increment = speed * GameStats::step_length;
    turn_by(state.disc, increment);
    state.disc.rotation_of_level = state.disc.rotationValue;
    state.disc.lastValue = increment;
    state.appearance.rotationToAdd = increment;
}

/// Mirrors the player in the face of the wall that it has entered.
void RotateToNearestThreshold(Step& step, int wall, float speed) {
    const float width = Utilities::GetRotationOfSegmentInLayer(Utilities::ConvertIndexToLayer(wall));
    const float start = width * static_cast<float>(Utilities::ConvertIndexToSegment(wall));
    const float rotation = step.RotationValue();
    const float gap = step.state.player.currentDirection > 0 ? start - rotation : rotation - (start + width);
    const float depth = std::min(std::abs(gap), std::abs(Utilities::remainder_of(full_turn - gap, full_turn)));
    if (depth != GameStats::step_length * speed) {
        turn_by(step.state.disc, 2 * depth * static_cast<float>(sign_of(-speed)));
    }
}

void back_off(Step& step, int wall, float speed) {
    RotateToNearestThreshold(step, wall, speed);
    // After two walls in a row this is still the turn from before the first. Solutions rely on that.
    turn_by(step.state.disc, -step.state.disc.lastValue);
    step.state.appearance.rotationToAdd = 0;
    step.raise(OnWallHitEvent{step.RotationValue()});
}

bool is_by_a_coin(const Course& course, int index) {
    return course.cell(index - 1) == CELL_ID::COIN || course.cell(index) == CELL_ID::COIN ||
           course.cell(index + 1) == CELL_ID::COIN;
}

} // namespace

void BaseXPhysicsHandler::UpdateXPhysics(Step& step, float& speed) const {
    const float side = wall_probe_side * static_cast<float>(sign_of(speed));
    const Contact ahead = Probe(step, step.state.player.height).at(side, Probe::feet);
    step.cell_coin_index = is_by_a_coin(step.course, ahead.index) ? ahead.index : 0;

    if (!ahead.is_solid()) {
        RotateTransform(step.state, speed);
        return;
    }
    if (ahead.kind == CELL_ID::DEATH || ahead.kind == CELL_ID::FADE) {
        report_cell(step, ahead);
    }
    if (ahead.kind != CELL_ID::DEATH) {
        back_off(step, ahead.index, speed);
        speed = -speed;
    }
}

} // namespace zuv
