#include "engine/render/batch/mesh_batching.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// A face that is foreshortened beyond this would need a very long rim to cover a pixel. It gets a thinner one, and
/// its neighbours help out.
constexpr float grazing_share = 0.1F;
/// One that is foreshortened beyond this is a sliver that would only flicker.
constexpr float edge_on_share = 0.01F;

float length_squared(Vec3 vector) {
    return glm::dot(vector, vector);
}

Colour32 tinted(Colour32 shade, Colour32 tint) {
    const auto product = [](unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 255) >> 8); };
    return {product(shade.r, tint.r), product(shade.g, tint.g), product(shade.b, tint.b), product(shade.a, tint.a)};
}

void add_face(const Mesh::Face& face, const Mat4 m, Colour32 tint, const Box region, Batch& batch, DrawList& list) {
    std::ranges::transform(face.indices, batch.indices.extend(face.indices.size()),
                           [first = list.next_index()](std::uint32_t corner) { return first + corner; });
    Vertex* placed = list.add_vertices(face.vertices.size());
    for (const Vertex& vertex : face.vertices) {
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
    if (material.colour.a <= 0 || !in_view(mesh, local_to_world)) {
        return;
    }
    find_facing(mesh, local_to_world);
    std::size_t face_count = facing_.size();
    while (face_count > 0 && facing_[face_count - 1] == Facing::away) {
        --face_count;
    }
    const auto batch = [&, hides = material.hides()](Batch::Kind kind) -> Batch& {
        return list.batch(material.picture.texture, hides ? kind : Batch::Kind::blended, material.blend);
    };
    const Colour32 tint = to_bytes(material.colour);
    const glm::mat3 axes = local_to_world;
    // Even if this mesh shows no side, that batch must come first.
    batch(Batch::Kind::side_rim);

    for (std::size_t index = 0; index < face_count; ++index) {
        if (facing_[index] == Facing::away) {
            continue;
        }
        const Mesh::Face& face = mesh.faces()[index];
        const std::uint32_t first = list.next_index();
        add_face(face, local_to_world, tint, material.picture.uv, batch(Batch::Kind::solid), list);
        Batch& rims = batch(index + 1 == face_count ? Batch::Kind::main_rim : Batch::Kind::side_rim);
        for (const Mesh::Edge& edge : face.edges) {
            if (edge.crease || edge.neighbour == Mesh::Edge::no_neighbour || facing_[edge.neighbour] != Facing::open) {
                add_rim(list.vertices()[first + edge.from], list.vertices()[first + edge.to], axes * edge.outward, rims,
                        list);
            }
        }
    }
}

bool MeshBatcher::in_view(const Mesh& mesh, const Mat4& m) const {
    const Vec4 centre = m * Vec4(mesh.centre(), 1);
    const float radius = mesh.radius() * std::sqrt(length_squared(m[0]) + length_squared(m[1]) + length_squared(m[2]));
    return std::ranges::all_of(view_sides_, [&](Vec4 side) { return glm::dot(side, centre) >= -radius; });
}

void MeshBatcher::find_facing(const Mesh& mesh, const Mat4& local_to_world) {
    // The eye in the mesh's space, by the adjugate: unlike the inverse, it also serves a mesh that is scaled flat.
    const glm::mat3 axes = local_to_world;
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    const float determinant = glm::dot(axes[0], cofactors[0]);
    const Vec4 eye = Vec4(view_.towards_eye(local_to_world[3]) * cofactors, determinant * view_.eye.w) *
                     (determinant < 0 ? -1.0F : 1.0F);
    const float distance_squared = length_squared(view_.towards_eye(transform_point(local_to_world, mesh.centre())));

    facing_.resize(mesh.faces().size());
    std::ranges::transform(mesh.faces(), facing_.begin(), [&](const Mesh::Face& face) {
        const float height = glm::dot(face.plane, eye);
        if (height <= 0) {
            return Facing::away;
        }
        const float head_on = std::sqrt(length_squared(cofactors * Vec3(face.plane)) * distance_squared);
        return height > grazing_share * head_on   ? Facing::open
               : height > edge_on_share * head_on ? Facing::grazing
                                                  : Facing::away;
    });
}

// The ends are copies, as the list that they come from grows here.
void MeshBatcher::add_rim(Vertex from, Vertex to, Vec3 outward, Batch& batch, DrawList& list) const {
    // The rim stays in the face's plane, so that it has the depth of whatever else lies in that plane.
    const Vec3 across = glm::cross(to.position - from.position, view_.towards_eye(from.position));
    const float seen = glm::dot(outward, across);
    const float seen_squared =
        std::max(seen * seen / length_squared(across), length_squared(outward) * grazing_share * grazing_share);
    if (!(seen_squared > 0)) {
        return;
    }
    const Vec3 step = outward * glm::inversesqrt(seen_squared);
    const Vec3 from_step = step * view_.pixel_at(from.position);
    const Vec3 to_step = step * view_.pixel_at(to.position);
    // An opaque rim also covers a pixel of its own face. Where two colours meet, the later rim then hides the earlier.
    const float overlap = batch.is_rim() ? 1 : 0;

    const std::uint32_t index = list.next_index();
    Vertex* corner = list.add_vertices(4);
    corner[0] = corner[3] = from;
    corner[1] = corner[2] = to;
    corner[0].position -= from_step * overlap;
    corner[1].position -= to_step * overlap;
    corner[2].position += to_step;
    corner[3].position += from_step;
    corner[2].colour.a = corner[3].colour.a = 0;
    batch.add_quad(index, index + 1, index + 2, index + 3);
}

} // namespace zuv
