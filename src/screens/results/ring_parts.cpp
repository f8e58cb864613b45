#include "screens/results/ring_parts.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zuv::ring_parts {
namespace {

/// Of the ring's circumference at its middle, in units of the picture's width.
constexpr float gap = 0.02F;

float part_distance(Vec2 point, int parts) {
    constexpr float outer = 0.5F;
    constexpr float inner = outer * (1 - thickness);
    const float radius = glm::length(point);
    const float ring = std::max(radius - outer, inner - radius);
    // The first part is centred half a part clockwise from the top.
    const float half = std::numbers::pi_v<float> / static_cast<float>(parts);
    const float middle = std::numbers::pi_v<float> / 2 - half;
    const float angle = std::atan2(point.y, point.x) - middle;
    const float from_middle = std::abs(std::remainder(angle, 2 * std::numbers::pi_v<float>));
    // How far the point lies beyond the part's straight edges, across them.
    const Vec2 edge{std::cos(half), std::sin(half)};
    const Vec2 turned{radius * std::cos(from_middle), radius * std::sin(from_middle)};
    const float across = from_middle > half ? glm::length(turned - edge * std::max(glm::dot(turned, edge), 0.0F))
                                            : -(radius * std::sin(half - from_middle));
    return std::max(ring, across + gap / 2);
}

} // namespace

Picture first_part(int parts) {
    static std::map<int, Picture> made;
    const auto [entry, is_new] = made.try_emplace(parts);
    if (is_new) {
        entry->second = Picture::from_distance({1, 1}, [parts](Vec2 point) { return part_distance(point, parts); });
    }
    return entry->second;
}

Image& add_part(Node& ring, int parts, int index, Colour colour, float size) {
    return add_image(ring, first_part(parts), colour)
        .decorative()
        .sized(size, size)
        .turned(-360.0F / static_cast<float>(parts) * static_cast<float>(index))
        .at(0, 0);
}

} // namespace zuv::ring_parts
