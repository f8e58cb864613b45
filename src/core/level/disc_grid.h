#pragma once

#include "core/level/global_settings.h"

#include <cmath>

/// The arithmetic of the disc's grid. A cell's index is the first index of its ring (layer) plus its segment;
/// segments run clockwise from the top of the disc. Ring -L, below the centre, is ring L.
namespace zuv::Utilities {

inline constexpr float full_turn = 360.0F;
inline constexpr float half_turn = 180.0F;
/// The index of a place outside the disc.
inline constexpr int no_cell = -1;
/// The first cell of the rings with 64 segments.
inline constexpr int first_fine_cell =
    GlobalSettings::LAYER_RESOLUTION_CUTOFF * GlobalSettings::SEGMENTS_IN_LOWER_LAYER;

/// The remainder in [0, divisor).
constexpr int Modulas(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

/// Exactly `std::fmod` for a positive divisor, but quick within two periods, where the difference needs no rounding.
inline float remainder_of(float value, float divisor) {
    if (value > -divisor && value < 2 * divisor) {
        return value < divisor ? value : value - divisor;
    }
    return std::fmod(value, divisor);
}

/// The remainder in [0, divisor). The sum rounds even a value that is in range, and stored solutions rely on that.
inline float Modulas(float value, float divisor) {
    return remainder_of(remainder_of(value, divisor) + divisor, divisor);
}

/// Rounds down, without the library call that `std::floor` costs on a plain x86-64.
constexpr int floor_to_int(float value) {
    const int whole = static_cast<int>(value);
    return value < static_cast<float>(whole) ? whole - 1 : whole;
}

constexpr bool is_fine_layer(int layer) {
    return layer >= GlobalSettings::LAYER_RESOLUTION_CUTOFF || layer <= -GlobalSettings::LAYER_RESOLUTION_CUTOFF;
}

constexpr int GetNumberOfSegmentsInLayer(int layer) {
    return is_fine_layer(layer) ? GlobalSettings::SEGMENTS_IN_HIGHER_LAYER : GlobalSettings::SEGMENTS_IN_LOWER_LAYER;
}

/// The width of the ring's cells in degrees.
constexpr float GetRotationOfSegmentInLayer(int layer) {
    return is_fine_layer(layer) ? full_turn / GlobalSettings::SEGMENTS_IN_HIGHER_LAYER
                                : full_turn / GlobalSettings::SEGMENTS_IN_LOWER_LAYER;
}

/// The index of the ring's first cell.
constexpr int GetTotalCellsTakenUpToLayer(int layer) {
    const int rings = layer < 0 ? -layer : layer;
    return rings * GetNumberOfSegmentsInLayer(layer) - (is_fine_layer(layer) ? first_fine_cell : 0);
}

constexpr int ConvertHeightToLayer(float height) {
    return floor_to_int(height / GlobalSettings::LAYER_THICKNESS);
}

constexpr int ConvertIndexToLayer(int index) {
    return index < first_fine_cell ? index / GlobalSettings::SEGMENTS_IN_LOWER_LAYER
                                   : (index + first_fine_cell) / GlobalSettings::SEGMENTS_IN_HIGHER_LAYER;
}

constexpr int ConvertIndexToSegment(int index) {
    return index < first_fine_cell ? index % GlobalSettings::SEGMENTS_IN_LOWER_LAYER
                                   : index % GlobalSettings::SEGMENTS_IN_HIGHER_LAYER;
}

/// The index of a ring's segment; the segment wraps round the ring.
constexpr int cell_index(int layer, int segment) {
    // Both counts are powers of two.
    return GetTotalCellsTakenUpToLayer(layer) + (segment & (GetNumberOfSegmentsInLayer(layer) - 1));
}

/// The cell so many segments and rings away, or `no_cell` beyond the outermost ring. Two cells of ring 20 lie over
/// each cell of ring 19; the disc's `rotation` (its `RotationValue`) says which of them is meant.
inline int GetCellOffsetFromIndex(int index, int segments, int layers, float rotation) {
    using GlobalSettings::LAYER_RESOLUTION_CUTOFF;
    const int from = ConvertIndexToLayer(index);
    const int to = from + layers;
    if (index == no_cell || to >= GlobalSettings::MAX_LAYERS) {
        return no_cell;
    }
    int segment = ConvertIndexToSegment(index);
    if (from >= LAYER_RESOLUTION_CUTOFF && to < LAYER_RESOLUTION_CUTOFF) {
        segment /= 2;
    } else if (from < LAYER_RESOLUTION_CUTOFF && to >= LAYER_RESOLUTION_CUTOFF) {
        const float into_cell = std::fmod(rotation, GetRotationOfSegmentInLayer(from));
        segment = 2 * segment + static_cast<int>(into_cell / GetRotationOfSegmentInLayer(to));
    }
    return cell_index(to, segment + segments);
}

/// The clockwise angle from straight up to the direction (x, y), in (0, 360].
float CalculateAngle(float x, float y);

/// The cell drawn at (x, y) from the centre of a disc turned by `rotation`. It answers as far as ring 27, and
/// `no_cell` beyond.
int GetArrayIndexFromPosition(float x, float y, float rotation);

} // namespace zuv::Utilities
