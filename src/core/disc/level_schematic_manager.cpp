/*
 * Keeps two angles for the disc: rotationValue, set by the simulation, and current_rot, which is
 * drawn. Between steps, on_frame carries the drawn angle on by rotationToAdd, the turn of one
 * step; the snapping and resetting methods bring the two together.
 */
#include "core/disc/level_schematic_manager.h"

#include "core/level/disc_grid.h"
#include "core/player/player_controller.h"

namespace zuv {

using Utilities::full_turn;
using Utilities::Modulas;

void LevelSchematicManager::RotateTransform(float rate) {
    rotationToAdd = rate * step_seconds;
    rotationValue = Modulas(rotationValue + rotationToAdd, full_turn);
}

void LevelSchematicManager::follow(const AttemptState& attempt) {
    rotationValue = attempt.disc.rotationValue;
    rotationToAdd = attempt.appearance.rotationToAdd;
}

void LevelSchematicManager::snap_rotation_angle() {
    rotationToAdd = 0;
    current_rot = rotationValue;
}

void LevelSchematicManager::adjust_rotation_value(float angle) {
    rotationValue = angle;
    current_rot = angle;
}

void LevelSchematicManager::reset_to_zero() {
    rotationValue = 0;
    // Copies rotationValue into the drawn angle, so that has to be zero already.
    snap_rotation_angle();
}

void LevelSchematicManager::ResetCurrentLevel() {
    adjust_rotation_value(Utilities::half_turn);
    rotationToAdd = GameStats::idleRotateSpeed * step_seconds;
    node().set_angle(current_rot);
}

Vec3 LevelSchematicManager::GetPlayerPosition(float height_offset) const {
    const PlayerController* player = PlayerController::find();
    const float height = player ? player->GetPlayerGraphicPos().y : 0;
    // Undoes the disc's turn, giving the player's place in the disc's own coordinates.
    return glm::inverse(node().rotation()) * Vec3(0, height + height_offset, 0);
}

void LevelSchematicManager::on_frame() {
    // A frame that lasts 2.5 steps adds 2.5 times rotationToAdd.
    current_rot = Modulas(current_rot + rotationToAdd * game_time().delta() * steps_per_second, full_turn);
    node().set_angle(current_rot);
}

} // namespace zuv
