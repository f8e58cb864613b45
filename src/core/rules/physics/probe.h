#pragma once

#include "core/level/cell.h"
#include "core/level/disc_grid.h"
#include "core/rules/physics/step.h"

#include <numbers>

namespace zuv {

/// A cell that a probe found.
struct Contact {
    int index;
    CELL_ID kind;

    bool is_solid() const { return !Utilities::IsCellUnoccupied(kind); }
};

/// Looks at the cells round a player at some height. A point is (side, row): side 0 is the centre line and -1 and 1
/// are the edges, positive where the rotation grows; the rows are named below.
class Probe {
public:
    static constexpr float feet = 0;
    static constexpr float head = 1;
    static constexpr float overhead = 2;

    /// Below the centre the rings are mirrored and the disc is seen half a turn on.
    Probe(const Step& step, float height)
        : step_(step),
          height_(height < 0 ? height + GlobalSettings::LAYER_THICKNESS : height),
          rotation_(step.state.disc.rotationValue + (height < 0 ? Utilities::half_turn : 0.0F)),
          half_width_(DetermineXAngleOffset(height_)) {}

    int GetArrayIndexForPlayer(float side, float row) const {
        const int layer = Utilities::ConvertHeightToLayer(height_ + row * GlobalSettings::PLAYER_HEIGHT);
        if (layer >= GlobalSettings::MAX_LAYERS) {
            return Utilities::no_cell;
        }
        const float angle = rotation_ + side * half_width_;
        return Utilities::cell_index(layer,
                                     Utilities::floor_to_int(angle / Utilities::GetRotationOfSegmentInLayer(layer)));
    }

    Contact at(float side, float row) const {
        const int index = GetArrayIndexForPlayer(side, row);
        return {index, step_.GetCellAtTargetIndex(index)};
    }

private:
    /// Half the angle that the player covers at the outer edge of its ring.
    static float DetermineXAngleOffset(float height) {
        const int layer = Utilities::ConvertHeightToLayer(height);
        const float radius = static_cast<float>(std::abs(layer) + 1) * GlobalSettings::LAYER_THICKNESS;
        return GlobalSettings::PLAYER_WIDTH / (2 * std::numbers::pi_v<float> * radius) * Utilities::full_turn * 0.5F;
    }

    const Step& step_;
    float height_;
    float rotation_;
    float half_width_;
};

} // namespace zuv
