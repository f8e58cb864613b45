#include "core/disc/cell_shapes.h"

#include "core/level/disc_grid.h"

#include <array>

namespace zuv {
namespace {

constexpr float wedge_depth = 1.2F;
constexpr float coin_depth = 0.2F;
constexpr float coin_radius = 0.32F;
/// From the inner edge of a coin's ring in the physics to the coin's centre.
constexpr float coin_height = 0.6F;

/// The same in every ring, so that the corners of neighbouring rings meet.
constexpr float arc_step = Utilities::GetRotationOfSegmentInLayer(GlobalSettings::LAYER_RESOLUTION_CUTOFF) / 2;

float inner_radius(int ring) {
    return static_cast<float>(ring) * GlobalSettings::LAYER_THICKNESS;
}

/// Anticlockwise, to the cell's first edge plus a share of its width.
float angle_of(int index, float share) {
    const float width = Utilities::GetRotationOfSegmentInLayer(Utilities::ConvertIndexToLayer(index));
    return -width * (static_cast<float>(Utilities::ConvertIndexToSegment(index)) + share);
}

RingSector wedge_of(int ring, float depth) {
    return {.inner_radius = inner_radius(ring) + drawn_ring_offset,
            .outer_radius = inner_radius(ring + 1) + drawn_ring_offset,
            .to_angle = Utilities::GetRotationOfSegmentInLayer(ring),
            .depth = depth,
            .side_shade = 0.72F,
            .arc_step = arc_step};
}

} // namespace

const std::shared_ptr<const Mesh>& wedge_mesh(int ring) {
    static std::array<std::shared_ptr<const Mesh>, GlobalSettings::MAX_LAYERS> meshes;
    if (!meshes[ring]) {
        meshes[ring] = Mesh::ring_sector(wedge_of(ring, wedge_depth));
    }
    return meshes[ring];
}

const std::shared_ptr<const Mesh>& flat_wedge_mesh(int ring) {
    static std::array<std::shared_ptr<const Mesh>, GlobalSettings::MAX_LAYERS> meshes;
    if (!meshes[ring]) {
        meshes[ring] = Mesh::ring_sector(wedge_of(ring, 0));
    }
    return meshes[ring];
}

const std::shared_ptr<const Mesh>& coin_mesh() {
    static const auto mesh = Mesh::ring_sector({.outer_radius = coin_radius, .depth = coin_depth, .arc_step = 15});
    return mesh;
}

void pose_wedge(Node& wedge, int index) {
    wedge.set_angle(angle_of(index, 0));
}

void pose_coin(Node& coin, int index) {
    coin.set_angle(angle_of(index, 0.5F));
    coin.set_position(coin.rotation() * Vec3(0, inner_radius(Utilities::ConvertIndexToLayer(index)) + coin_height, 0));
}

} // namespace zuv
