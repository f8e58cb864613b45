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
    /// A side of a face that can be part of the outline, and so may need smoothing.
    struct Edge {
        static constexpr int no_neighbour = -1;

        std::uint16_t from;
        std::uint16_t to;
        /// At a right angle to it in the face's plane, away from the face.
        Vec3 outward;
        /// The face on its other side.
        int neighbour = no_neighbour;
        /// The colour changes here, and of the two faces this is the one that smooths the change.
        bool crease = false;
    };

    /// A run of triangles in one plane, which are seen or not seen together.
    struct Face {
        /// Positive on the side from which it is seen.
        Vec4 plane;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::vector<Edge> edges;
    };

    /// Three indices to a triangle, which is seen only from the side where its corners run clockwise.
    /// Where meshes touch, edges are smoothest if each lists its walls first and its front and back last.
    Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices);

    /// `placement` moves it within the mesh's space. Its texture runs clockwise in u and outward in v.
    static std::shared_ptr<const Mesh> ring_sector(const RingSector& sector, const Mat4& placement = Mat4(1));

    const std::vector<Face>& faces() const { return faces_; }
    /// A sphere around it.
    Vec3 centre() const { return centre_; }
    float radius() const { return radius_; }

private:
    void find_faces(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices);
    void find_edges();

    std::vector<Face> faces_;
    Vec3 centre_{0};
    float radius_ = 0;
};

} // namespace zuv
