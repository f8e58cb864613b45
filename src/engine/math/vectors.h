#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zuv {

// Space is left-handed: x to the right, y up, z away from the viewer. Angles are degrees, and a positive turn
// about z is anticlockwise on the screen.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The turn about z, then about x, then about y.
inline Quat euler_rotation(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

inline Vec3 transform_point(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// An upright rectangle between two corners.
struct Box {
    Vec2 min{};
    Vec2 max{};

    static Box around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0F; }
    /// The point at these fractions of the width and height.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Box&) const = default;
};

} // namespace zuv
