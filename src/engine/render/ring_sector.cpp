/*
 * Builds the mesh of a ring sector, flat or as a block with walls. The outline is four rails, and
 * each face is a strip between two of them: a rung adds one vertex on either rail, and two rungs
 * in a row are joined by two triangles. Every face starts with rungs of its own, so faces share no
 * vertices and each keeps its shade.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuv {
namespace {

constexpr float full_turn = 360;

/// A corner of the sector's block: 0 or 1 for inner or outer, and for front or back.
struct Rail {
    float outward;
    float backward;
};

constexpr Rail inner_front{0, 0};
constexpr Rail outer_front{1, 0};
constexpr Rail inner_back{0, 1};
constexpr Rail outer_back{1, 1};

class SectorBuilder {
public:
    // At least one step, so that a rung never divides by 0. A sweep of 90 in steps of 4 gives
    // 22.5, rounded up to 23.
    SectorBuilder(const RingSector& sector, const Mat4& placement)
        : sector_(sector),
          placement_(placement),
          steps_(std::max(1, static_cast<int>(std::ceil(sweep() / sector.arc_step)))) {}

    std::shared_ptr<const Mesh> build() {
        if (sector_.depth > 0) {
            add_walls();
        }
        add_band(outer_back, inner_back, 1);
        add_band(inner_front, outer_front, 1);
        return std::make_shared<const Mesh>(vertices_, indices_);
    }

private:
    float sweep() const { return sector_.to_angle - sector_.from_angle; }

    void add_walls() {
        const float shade = sector_.side_shade;
        add_band(outer_front, outer_back, shade);
        if (sector_.inner_radius > 0) {
            add_band(inner_back, inner_front, shade);
        }
        // A full turn has no ends to close. The two ends take back and front in opposite order, so
        // that both face outwards.
        if (sweep() < full_turn) {
            add_rung(inner_back, outer_back, 0, shade);
            add_rung(inner_front, outer_front, 0, shade);
            join_rungs();
            add_rung(inner_front, outer_front, steps_, shade);
            add_rung(inner_back, outer_back, steps_, shade);
            join_rungs();
        }
    }

    /// The face between two rails, seen from the side where `left` is on the left of one who walks clockwise.
    void add_band(Rail right, Rail left, float shade) {
        add_rung(right, left, 0, shade);
        for (int step = 1; step <= steps_; ++step) {
            add_rung(right, left, step, shade);
            join_rungs();
        }
    }

    void add_rung(Rail right, Rail left, int step, float shade) {
        const float share = static_cast<float>(step) / static_cast<float>(steps_);
        // The remainder puts the last rung of a full turn exactly on the first: 360 becomes 0.
        const float angle = glm::radians(std::fmod(sector_.from_angle + sweep() * share, full_turn));
        for (const Rail rail : {right, left}) {
            const float radius = std::lerp(sector_.inner_radius, sector_.outer_radius, rail.outward);
            const Vec3 place(radius * std::sin(angle), radius * std::cos(angle), sector_.depth * rail.backward);
            vertices_.push_back(
                {transform_point(placement_, place), {share, rail.outward}, to_bytes({shade, shade, shade})});
        }
    }

    // Takes the last four vertices as right, left, right, left. A mirroring placement turns the
    // faces over, so the corners are then taken in the other order.
    void join_rungs() {
        const bool mirrored = glm::determinant(placement_) < 0;
        const std::size_t first = vertices_.size() - 4;
        for (const int corner : mirrored ? std::array{0, 3, 1, 0, 2, 3} : std::array{0, 1, 3, 0, 3, 2}) {
            indices_.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }

    RingSector sector_;
    Mat4 placement_;
    int steps_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

} // namespace

std::shared_ptr<const Mesh> Mesh::ring_sector(const RingSector& sector, const Mat4& placement) {
    return SectorBuilder(sector, placement).build();
}

} // namespace zuv
