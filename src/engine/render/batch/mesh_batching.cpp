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

/// The width of a rim where a pixel covers one unit. It stays in the face's plane, so that it has the depth of
/// whatever else lies in that plane.
Vec3 rim_step(Vec3 from, Vec3 to, Vec3 outward, const View& view) {
    const Vec3 across = glm::cross(to - from, view.towards_eye(from));
    const float seen = glm::dot(outward, across);
    const float least_squared = length_squared(outward) * grazing_share * grazing_share;
    return outward * std::sqrt(std::min(1 / least_squared, length_squared(across) / (seen * seen)));
}

void add_rim(std::uint32_t from_index, std::uint32_t to_index, Vec3 outward, const View& view, Batch& batch,
             DrawList& list) {
    const std::uint32_t first = list.next_index();
    batch.add_quad(first, first + 1, first + 3, first + 2);
    Vertex* corner = list.add_vertices(4);
    const Vertex& from = list.vertices()[from_index];
    const Vertex& to = list.vertices()[to_index];
    const Vec3 step = rim_step(from.position, to.position, outward, view);
    // An opaque rim also covers a pixel of its own face. Where two colours meet, the later rim then hides the earlier.
    const float overlap = batch.is_rim() ? 1 : 0;
    for (const Vertex* end : {&from, &to}) {
        const Vec3 pixel = step * view.pixel_at(end->position);
        corner[0] = {end->position - pixel * overlap, end->uv, end->colour};
        corner[1] = {end->position + pixel, end->uv, end->colour};
        corner[1].colour.a = 0;
        corner += 2;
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

// This runs for every wedge of every picture, and is a good deal quicker with all its calls inlined.
[[gnu::flatten]] void MeshBatcher::add(const Mesh& mesh, const Material& material, const Mat4& local_to_world,
                                       DrawList& list) {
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
                add_rim(first + edge.from, first + edge.to, axes * edge.outward, view_, rims, list);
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

} // namespace zuv
