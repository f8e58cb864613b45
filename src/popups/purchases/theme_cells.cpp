#include "popups/purchases/theme_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zuv::POP_UP_generic {
namespace {

/// The distance from a cell of the disc's middle ring, a sector of 36 degrees standing upright.
float segment_distance(Vec2 point) {
    constexpr float outer = 96;
    constexpr float inner = 66;
    constexpr float half_angle = 18 * std::numbers::pi_v<float> / 180;
    const float radius = std::hypot(point.x, point.y);
    const float across = std::max(radius - outer, inner - radius);
    const float along = (std::abs(std::atan2(point.x, point.y)) - half_angle) * radius;
    return std::max(across, along);
}

/// The distance from the disc's centre, in the preview's units.
float disc_distance(Vec2 point) {
    return std::hypot(point.x, point.y) - 55;
}

/// Squares of this many units stand for one pixel of the pixelated themes.
constexpr float pixel = 14;

Picture styled(float (*distance)(Vec2), CellStyle style) {
    switch (style) {
    case CellStyle::outlined:
        return Picture::from_distance({200, 200}, [distance](Vec2 point) { return std::abs(distance(point)) - 2.5F; });
    case CellStyle::pixelated:
        return Picture::from_distance({200, 200}, [distance](Vec2 point) {
            // A block is filled when its centre lies inside the shape. The distance is to the nearest block of the
            // other kind, so that neighbouring blocks of one kind join without a seam.
            const Vec2 own{(std::floor(point.x / pixel) + 0.5F) * pixel, (std::floor(point.y / pixel) + 0.5F) * pixel};
            const bool inside = distance(own) <= 0;
            float nearest = pixel;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const Vec2 centre = own + Vec2(static_cast<float>(dx), static_cast<float>(dy)) * pixel;
                    if ((distance(centre) <= 0) == inside) {
                        continue;
                    }
                    const float qx = std::abs(point.x - centre.x) - pixel / 2;
                    const float qy = std::abs(point.y - centre.y) - pixel / 2;
                    nearest = std::min(nearest, std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F)));
                }
            }
            return inside ? -nearest : nearest;
        });
    case CellStyle::filled:
    case CellStyle::glowing:
        break;
    }
    return Picture::from_distance({200, 200}, distance);
}

} // namespace

Picture ring_segment(CellStyle style) {
    static const std::array<Picture, 4> segments{styled(segment_distance, CellStyle::filled),
                                                 {},
                                                 styled(segment_distance, CellStyle::outlined),
                                                 styled(segment_distance, CellStyle::pixelated)};
    return style == CellStyle::glowing ? segments[0] : segments[static_cast<std::size_t>(style)];
}

Picture disc(CellStyle style) {
    static const std::array<Picture, 4> discs{shapes::circle(), shapes::circle(),
                                              styled(disc_distance, CellStyle::outlined),
                                              styled(disc_distance, CellStyle::pixelated)};
    return discs[static_cast<std::size_t>(style)];
}

CellStyle cell_style(int theme) {
    switch (theme) {
    case 51:
    case 52:
        return CellStyle::glowing;
    case 55:
        return CellStyle::outlined;
    case 57:
        return CellStyle::pixelated;
    default:
        return CellStyle::filled;
    }
}

} // namespace zuv::POP_UP_generic
