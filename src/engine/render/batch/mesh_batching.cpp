#include "engine/render/batch/mesh_batching.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// A face that is seen nearly edge-on would need a very long rim to cover a pixel; it gets a thinner one.
constexpr float least_foreshortening = 0.1F;

float length_squared(Vec3 vector) {
    return glm::dot(vector, vector);
}

Colour32 tinted(Colour32 shade, Colour32 tint) {
    const auto product = [](unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 255) >> 8); };
    return {product(shade.r, tint.r), product(shade.g, tint.g), product(shade.b, tint.b), product(shade.a, tint.a)};
}

void add_vertices(const Mesh& mesh, const Material& material, const Mat4& local_to_world, DrawList& list) {
    const Colour32 tint = to_bytes(material.colour);
    const Box region = material.picture.uv;
    const Mat4 m = local_to_world;
    Vertex* placed = list.add_vertices(mesh.vertices().size());
    for (const Vertex& vertex : mesh.vertices()) {
        const Vec3 local = vertex.position;
        *placed++ = {m[0] * local.x + m[1] * local.y + m[2] * local.z + m[3], region.at(vertex.uv),
                     tinted(vertex.colour, tint)};
    }
}

} // namespace

void MeshBatcher::set_view(const View& view) {
    view_ = view;
    const auto row = [&view](int index) { return glm::row(view.world_to_clip, index); };
    view_sides_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1)};
    for (Vec4& side : view_sides_) {
        side /= glm::length(Vec3(side));
    }
}

void MeshBatcher::add(const Mesh& mesh, const Material& material, const Mat4& local_to_world, DrawList& list) {
    if (material.colour.a <= 0 || !in_view(mesh, local_to_world) || !find_facing(mesh, local_to_world)) {
        return;
    }
    const std::uint32_t first = list.next_index();
    add_vertices(mesh, material, local_to_world, list);

    const std::shared_ptr<Texture>& texture = material.picture.texture;
    const Blend blend = material.blend;
    Batch& faces = list.batch(texture, material.hides() ? Batch::Kind::solid : Batch::Kind::blended, blend);
    for (std::size_t triangle = 0; triangle < facing_.size(); ++triangle) {
        if (facing_[triangle]) {
            std::ranges::transform(mesh.triangles()[triangle].corners, faces.indices.extend(3),
                                   [first](std::uint32_t corner) { return first + corner; });
        }
    }
    add_rims(mesh, local_to_world, first, material.hides() ? list.batch(texture, Batch::Kind::rim, blend) : faces,
             list);
}

bool MeshBatcher::in_view(const Mesh& mesh, const Mat4& m) const {
    const Vec4 centre = m * Vec4(mesh.centre(), 1);
    const float radius = mesh.radius() * std::sqrt(length_squared(m[0]) + length_squared(m[1]) + length_squared(m[2]));
    return std::ranges::all_of(view_sides_, [&](Vec4 side) { return glm::dot(side, centre) >= -radius; });
}

bool MeshBatcher::find_facing(const Mesh& mesh, const Mat4& local_to_world) {
    // The eye in the mesh's space, by the adjugate: unlike the inverse, it also serves a mesh that is scaled flat.
    const glm::mat3 axes = local_to_world;
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    const float determinant = glm::dot(axes[0], cofactors[0]);
    const Vec4 eye = Vec4(view_.towards_eye(local_to_world[3]) * cofactors, determinant * view_.eye.w) *
                     (determinant < 0 ? -1.0F : 1.0F);

    facing_.resize(mesh.triangles().size());
    std::ranges::transform(mesh.triangles(), facing_.begin(),
                           [eye](const Mesh::Triangle& triangle) { return glm::dot(triangle.plane, eye) > 0; });
    return std::ranges::find(facing_, 1) != facing_.end();
}

void MeshBatcher::add_rims(const Mesh& mesh, const glm::mat3& axes, std::uint32_t first, Batch& batch,
                           DrawList& list) const {
    // An opaque rim also covers a pixel of its own face. Where two colours meet, the later rim then hides the earlier.
    const float overlap = batch.kind == Batch::Kind::rim ? 1 : 0;
    for (const Mesh::Edge& edge : mesh.edges()) {
        if (!facing_[edge.triangle] ||
            (edge.neighbour != Mesh::Edge::no_neighbour && facing_[edge.neighbour] && !edge.crease)) {
            continue;
        }
        const Vertex from = list.vertices()[first + edge.from];
        const Vertex to = list.vertices()[first + edge.to];

        // The rim stays in the face's plane, so that it has the depth of whatever else lies in that plane.
        const Vec3 outward = axes * edge.outward;
        const Vec3 across = glm::cross(to.position - from.position, view_.towards_eye(from.position));
        const float seen = glm::dot(outward, across);
        const float seen_squared = std::max(seen * seen / length_squared(across),
                                            length_squared(outward) * least_foreshortening * least_foreshortening);
        if (!(seen_squared > 0)) {
            continue;
        }
        const Vec3 step = outward / std::sqrt(seen_squared);
        const Vec3 from_step = step * view_.pixel_at(from.position);
        const Vec3 to_step = step * view_.pixel_at(to.position);

        const std::uint32_t index = list.next_index();
        Vertex* corner = list.add_vertices(4);
        corner[0] = {from.position - from_step * overlap, from.uv, from.colour};
        corner[1] = {to.position - to_step * overlap, to.uv, to.colour};
        corner[2] = {to.position + to_step, to.uv, to.colour.with_alpha(0)};
        corner[3] = {from.position + from_step, from.uv, from.colour.with_alpha(0)};
        batch.add_quad(index, index + 1, index + 2, index + 3);
    }
}

} // namespace zuv
