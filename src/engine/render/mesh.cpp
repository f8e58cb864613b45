/*
 * Breaks a triangle list into flat faces and finds the sides of those faces that can show as
 * outline. The constructor averages the positions into a centre, takes the farthest vertex as the
 * radius, then runs `find_faces` and `find_edges`. That order matters, because the second reads
 * the planes, vertices and indices that the first stored. Indices inside a face count from the
 * face's own first vertex, not from the mesh's.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <map>

namespace zuv {
namespace {

/// Triangles whose normals agree this well lie in one plane.
constexpr float coplanar = 0.99999F;

/// A side of a triangle by the places of its ends, since faces that meet need not share their vertices.
using SideKey = std::array<float, 6>;

SideKey side_key(Vec3 from, Vec3 to) {
    return {from.x, from.y, from.z, to.x, to.y, to.z};
}

} // namespace

Mesh::Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices) {
    for (const Vertex& vertex : vertices) {
        centre_ += vertex.position / static_cast<float>(vertices.size());
    }
    for (const Vertex& vertex : vertices) {
        radius_ = std::max(radius_, glm::distance(centre_, vertex.position));
    }
    find_faces(vertices, indices);
    find_edges();
}

void Mesh::find_faces(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices) {
    std::map<std::uint16_t, std::uint16_t> index_in_face;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
        const Vec3 origin = vertices[corners[0]].position;
        const Vec3 across = glm::cross(vertices[corners[1]].position - origin, vertices[corners[2]].position - origin);
        // A triangle without area has no normal, and normalizing zero would give NaN. Skipping it
        // does not end the current face.
        if (glm::length(across) == 0) {
            continue;
        }
        const Vec3 normal = glm::normalize(across);
        // A triangle joins the current face if it shares an index with it and lies in its plane.
        // Indices 0 1 2, 0 2 3 in one plane make one face with four vertices. An empty map also
        // stands for "no face yet", which keeps `faces_.back()` from being reached too early.
        const bool continues =
            std::ranges::any_of(corners, [&](auto corner) { return index_in_face.contains(corner); });
        if (!continues || glm::dot(normal, Vec3(faces_.back().plane)) < coplanar) {
            // The last component makes the plane zero on its own points: normal (0, 0, 1) through
            // z = 2 stores -2, so a point at z = 5 gives 3.
            faces_.push_back({.plane = Vec4(normal, -glm::dot(normal, origin))});
            index_in_face.clear();
        }
        Face& face = faces_.back();
        for (const std::uint16_t corner : corners) {
            const auto [entry, is_new] = index_in_face.try_emplace(corner, face.vertices.size());
            if (is_new) {
                face.vertices.push_back(vertices[corner]);
            }
            face.indices.push_back(entry->second);
        }
    }
}

void Mesh::find_edges() {
    struct Side {
        int face;
        std::uint16_t from;
        std::uint16_t to;
    };
    std::multimap<SideKey, Side> sides;
    for (int index = 0; index < std::ssize(faces_); ++index) {
        const Face& face = faces_[index];
        for (std::size_t corner = 0; corner < face.indices.size(); ++corner) {
            // The third corner of a triangle wraps to its first: corners 3, 4, 5 give the sides
            // 3-4, 4-5, 5-3.
            const Side side{index, face.indices[corner], face.indices[corner % 3 == 2 ? corner - 2 : corner + 1]};
            sides.emplace(side_key(face.vertices[side.from].position, face.vertices[side.to].position), side);
        }
    }

    for (const auto& [key, side] : sides) {
        Face& face = faces_[side.face];
        const Vec3 normal = face.plane;
        const Vertex& from = face.vertices[side.from];
        const Vertex& to = face.vertices[side.to];
        Edge edge{side.from, side.to, glm::normalize(glm::cross(to.position - from.position, normal))};

        // In a two-sided mesh several triangles meet at a side; the neighbour is the one that goes on straightest.
        const auto agreement = [&](const auto& other) {
            return glm::dot(normal, Vec3(faces_[other.second.face].plane));
        };
        // Neighbours with the same winding run along a shared side in opposite directions, so the
        // search swaps the ends. Positions must match exactly, as the key compares floats.
        const auto [first, last] = sides.equal_range(side_key(to.position, from.position));
        if (const auto other = std::ranges::max_element(first, last, {}, agreement); other != last) {
            edge.neighbour = other->second.face;
            // The other side runs backwards, so its `to` lies where this side's `from` does.
            const bool same_colour = from.colour == faces_[edge.neighbour].vertices[other->second.to].colour;
            // Such a side is inside a flat, evenly coloured area, like the diagonal of a
            // rectangle, and is no outline.
            if (same_colour && agreement(*other) >= coplanar) {
                continue;
            }
            // Only the later of two faces takes the crease: between faces 2 and 5 it is 5, so the
            // change is not smoothed twice.
            edge.crease = !same_colour && side.face > edge.neighbour;
        }
        face.edges.push_back(edge);
    }
}

} // namespace zuv
