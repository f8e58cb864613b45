#pragma once

#include "engine/math/colour.h"
#include "engine/math/vectors.h"

#include <array>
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
    struct Triangle {
        std::array<std::uint16_t, 3> corners;
        /// Positive on the side from which it is seen.
        Vec4 plane;
    };

    /// A side of a triangle that can be part of the outline, and so may need smoothing.
    struct Edge {
        static constexpr int no_neighbour = -1;

        std::uint16_t from;
        std::uint16_t to;
        /// At a right angle to it in the triangle's plane, away from the triangle.
        Vec3 outward;
        int triangle;
        int neighbour;
        /// The colour changes here, and of the two triangles this is the one that smooths the change.
        bool crease;
    };

    /// Three indices to a triangle, which is seen only from the side where its corners run clockwise.
    Mesh(std::vector<Vertex> vertices, const std::vector<std::uint16_t>& indices);

    /// `placement` moves it within the mesh's space. Its texture runs clockwise in u and outward in v.
    static std::shared_ptr<const Mesh> ring_sector(const RingSector& sector, const Mat4& placement = Mat4(1));

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Edge>& edges() const { return edges_; }
    /// A sphere around it.
    Vec3 centre() const { return centre_; }
    float radius() const { return radius_; }

private:
    void find_edges();
    void find_bounds();

    std::vector<Vertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<Edge> edges_;
    Vec3 centre_{0};
    float radius_ = 0;
};

} // namespace zuv
