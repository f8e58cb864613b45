/*
 * Makes the ring pictures from signed distances, negative inside the shape, combining the distance
 * to the ring's middle line with an angle measured clockwise. Each set of pictures is made whole
 * on its first use and kept, and the lookups return references into it.
 */
#include "community/people/progress_rings.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zuv::progress_rings {
namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;
constexpr float radius = 0.4F;
constexpr float half_width = 0.045F;
/// Between the endurance segments, along the ring, as a share of the radius.
constexpr float segment_gap = 0.12F;

/// Clockwise from twelve o'clock, 0 to two pi.
float clock_angle(Vec2 point) {
    const float angle = std::atan2(point.x, point.y);
    return angle < 0 ? angle + two_pi : angle;
}

Picture unbroken_arc(int parts, int filled) {
    const float span = two_pi * static_cast<float>(filled) / static_cast<float>(parts);
    return Picture::from_distance({1, 1}, [span](Vec2 point) {
        const float band = std::abs(glm::length(point) - radius) - half_width;
        // A full ring skips the end cuts, which would leave an edge at twelve o'clock.
        if (span >= two_pi) {
            return band;
        }
        // Wrapping measures the short way round: for a 60 degree arc, a point at 350 is 40 from
        // the middle at 30, so 10 past the end.
        const float along = std::abs(std::remainder(clock_angle(point) - span / 2, two_pi));
        return std::max(band, (along - span / 2) * radius);
    });
}

Picture separate_segments(int parts, int filled) {
    const float arc = two_pi / static_cast<float>(parts);
    return Picture::from_distance({1, 1}, [arc, parts, filled](Vec2 point) {
        const float angle = clock_angle(point);
        const int index = std::min(static_cast<int>(angle / arc), parts - 1);
        const float band = std::abs(glm::length(point) - radius) - half_width;
        if (index >= filled) {
            return std::max(band, 1.0F);
        }
        const float along = angle - (static_cast<float>(index) + 0.5F) * arc;
        // Each end is drawn in by half the gap, 0.024, so neighbouring segments stand 0.048 apart.
        return std::max(band, (std::abs(along) - arc / 2) * radius + segment_gap * radius / 2);
    });
}

template <int parts, typename Make>
const Picture& picture_of(int filled, Make make) {
    // Kept once per `parts` and type of `make`. Both makers have the same function pointer type,
    // so only the differing counts, 6 and 9, keep the two sets apart.
    static const auto pictures = [&make] {
        std::array<Picture, parts> made;
        for (int count = 1; count <= parts; ++count) {
            made.at(static_cast<std::size_t>(count - 1)) = make(parts, count);
        }
        return made;
    }();
    // A count of 0 gives the one-part picture, so a caller that wants no ring must draw none.
    return pictures.at(static_cast<std::size_t>(std::clamp(filled, 1, parts) - 1));
}

} // namespace

const Picture& creator_circle(int sixths) {
    return picture_of<creator_parts>(sixths, unbroken_arc);
}

const Picture& endurance_seg(int segments) {
    return picture_of<endurance_parts>(segments, separate_segments);
}

} // namespace zuv::progress_rings
