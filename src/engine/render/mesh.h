#pragma once

#include "engine/math/colour.h"
#include "engine/math/vectors.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zuv {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    /// Multiplies the material's colour. There are no lights: this is how a side is shaded.
    Colour32 colour{255, 255, 255, 255};
};

/// A piece of a ring about the z axis. Angles are degrees, clockwise from the top as seen along z.
struct RingSector {
    /// 0 makes a slice of a disc.
    float inner_radius = 0;
    float outer_radius = 1;
    float from_angle = 0;
    float to_angle = 360;
    /// The front lies at z = 0 and the back at this z. 0 makes it flat, and seen from both sides.
    float depth = 0;
    /// The brightness of the walls; the front and the back have 1.
    float side_shade = 0.8F;
    /// The longest straight piece of an arc, in degrees.
    float arc_step = 3;
};

/// Triangles that never change, shared by all that show them.
class Mesh {
public:
    /// Three indices to a triangle, which is seen only from the side where its corners run clockwise.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices);

    /// `placement` moves it within the mesh's space. Its texture runs clockwise in u and outward in v.
    static std::shared_ptr<const Mesh> ring_sector(const RingSector& sector, const Mat4& placement = Mat4(1));

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

} // namespace zuv
