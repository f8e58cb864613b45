#pragma once

#include "engine/math/vectors.h"

namespace zuv {

/// How the world falls onto a picture.
struct View {
    Mat4 world_to_clip{1};
    /// Where it is seen from: a point, or with w = 0 the direction of a viewer who is infinitely far away.
    Vec4 eye{0, 0, -1, 0};
    /// The direction of looking, of length 1.
    Vec3 forward{0, 0, 1};
    /// In pixels.
    Vec2 size{2};
    /// The length that a pixel covers at a depth of 1.
    float pixel_size = 1;

    /// The view of the overlays: one unit to a pixel, the origin in the centre, at any z.
    static View flat(IVec2 pixels) {
        const Vec2 size = glm::max(pixels, 1);
        return {.world_to_clip = {2 / size.x, 0, 0, 0, 0, 2 / size.y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, .size = size};
    }

    /// Only the middle `part` pixels of the picture, as a picture of their own: the same world at the same scale.
    View middle(IVec2 part) const {
        View cut = *this;
        cut.size = glm::max(part, 1);
        const Vec2 widening = size / cut.size;
        for (int column = 0; column < 4; ++column) {
            cut.world_to_clip[column].x *= widening.x;
            cut.world_to_clip[column].y *= widening.y;
        }
        return cut;
    }

    /// The distance in front of the camera; always 1 in a flat view.
    float depth_of(Vec3 point) const {
        const Mat4& m = world_to_clip;
        return m[0].w * point.x + m[1].w * point.y + m[2].w * point.z + m[3].w;
    }
    /// The length that a pixel covers there.
    float pixel_at(Vec3 point) const { return glm::max(depth_of(point), 0.0F) * pixel_size; }
    /// Of any length.
    Vec3 towards_eye(Vec3 point) const { return Vec3(eye) - point * eye.w; }
};

} // namespace zuv
