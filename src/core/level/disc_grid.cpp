/*
 * Turns a point relative to the disc's centre into a cell index, by way of its distance and its
 * clockwise angle.
 */
#include "core/level/disc_grid.h"

#include <numbers>

namespace zuv::Utilities {

float CalculateAngle(float x, float y) {
    // Passing x first measures from straight up, clockwise; an angle of 0 becomes 360.
    const float angle = std::atan2(x, y) * half_turn / std::numbers::pi_v<float>;
    return angle > 0 ? angle : angle + full_turn;
}

int GetArrayIndexFromPosition(float x, float y, float rotation) {
    // The rings are drawn this much further out than the physics has them.
    constexpr float drawn_offset = 0.25F;
    constexpr float reach = (GlobalSettings::MAX_LAYERS + 1) * GlobalSettings::LAYER_THICKNESS;

    const float height = std::hypot(x, y) - drawn_offset;
    // NaN fails every comparison, so it needs its own test before the conversion to int.
    if (std::isnan(height) || height >= reach) {
        return no_cell;
    }
    const int layer = ConvertHeightToLayer(height);
    const float angle = std::fmod(CalculateAngle(x, y) + rotation, full_turn);
    return cell_index(layer, floor_to_int(angle / GetRotationOfSegmentInLayer(layer)));
}

} // namespace zuv::Utilities
