#include "engine/render/mesh.h"

#include <algorithm>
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

Mesh::Mesh(std::vector<Vertex> vertices, const std::vector<std::uint16_t>& indices) : vertices_(std::move(vertices)) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
        const Vec3 origin = vertices_[corners[0]].position;
        const Vec3 across =
            glm::cross(vertices_[corners[1]].position - origin, vertices_[corners[2]].position - origin);
        if (glm::length(across) > 0) {
            const Vec3 normal = glm::normalize(across);
            triangles_.push_back({corners, Vec4(normal, -glm::dot(normal, origin))});
        }
    }
    find_edges();
    find_bounds();
}

void Mesh::find_edges() {
    const auto place = [this](std::uint16_t index) { return vertices_[index].position; };
    const auto normal = [this](int triangle) { return Vec3(triangles_[triangle].plane); };

    std::vector<Edge> sides;
    std::multimap<SideKey, Edge> by_ends;
    for (int triangle = 0; triangle < std::ssize(triangles_); ++triangle) {
        const auto& corners = triangles_[triangle].corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const std::uint16_t from = corners[corner];
            const std::uint16_t to = corners[(corner + 1) % corners.size()];
            const Vec3 outward = glm::normalize(glm::cross(place(to) - place(from), normal(triangle)));
            sides.push_back({from, to, outward, triangle, Edge::no_neighbour, false});
            by_ends.emplace(side_key(place(from), place(to)), sides.back());
        }
    }

    for (Edge side : sides) {
        const auto agreement = [&](const auto& other) {
            return glm::dot(normal(side.triangle), normal(other.second.triangle));
        };
        // In a two-sided mesh several triangles meet at a side; the neighbour is the one that goes on straightest.
        const auto [first, last] = by_ends.equal_range(side_key(place(side.to), place(side.from)));
        if (const auto other = std::ranges::max_element(first, last, {}, agreement); other != last) {
            const bool same_colour = vertices_[side.from].colour == vertices_[other->second.to].colour;
            if (same_colour && agreement(*other) > coplanar) {
                continue;
            }
            side.neighbour = other->second.triangle;
            side.crease = !same_colour && side.triangle > side.neighbour;
        }
        edges_.push_back(side);
    }
}

void Mesh::find_bounds() {
    for (const Vertex& vertex : vertices_) {
        centre_ += vertex.position / static_cast<float>(vertices_.size());
    }
    for (const Vertex& vertex : vertices_) {
        radius_ = std::max(radius_, glm::distance(centre_, vertex.position));
    }
}

} // namespace zuv
