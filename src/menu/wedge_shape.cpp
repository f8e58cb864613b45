/*
 * Cuts a wheel's sector out of a box by the greatest of its signed distances to the rim, the hub
 * and the two sides, and keeps each picture under its exact count and hub share for later calls.
 */
#include "menu/wedge_shape.h"

#include <glm/glm.hpp>

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace zuv {
namespace {

constexpr float gap = 0.012F; ///< Between neighbours, as a share of the radius.

} // namespace

Picture wedge_shape(int count, float hub_share) {
    static std::map<std::pair<int, float>, Picture> made;
    const auto [entry, is_new] = made.try_emplace({count, hub_share});
    if (is_new) {
        const float half_angle = std::numbers::pi_v<float> / static_cast<float>(count);
        // The chord between the sector's corners on a rim of radius 1: eight sectors have a half
        // angle of 22.5 degrees and a width of about 0.765.
        const float width = 2 * std::sin(half_angle);
        const Vec2 hub{0, -0.5F};
        const Vec2 left_normal{-std::cos(half_angle), -std::sin(half_angle)};
        const Vec2 right_normal{std::cos(half_angle), -std::sin(half_angle)};
        entry->second = Picture::from_distance({width, 1}, [=](Vec2 point) {
            const Vec2 from_hub = point - hub;
            const float radius = glm::length(from_hub);
            const float rim = radius - 1;
            const float inner = hub_share - radius;
            // Both normals point out of the sector, so the greater product belongs to the nearer
            // side; adding `gap` moves both sides inwards.
            const float sides = std::max(glm::dot(from_hub, left_normal), glm::dot(from_hub, right_normal)) + gap;
            return std::max({rim, inner, sides});
        });
    }
    return entry->second;
}

} // namespace zuv
